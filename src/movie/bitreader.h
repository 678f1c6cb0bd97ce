#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <cstdint>

namespace trophalia::movie {

// Reads a movie's bytes without ever leaving them: bit fields, most significant bit first, and on
// byte boundaries little-endian numbers, byte runs and strings. A read past the end yields zeros
// and marks the reader as failed; callers check ok() where it matters.
class BitReader
{
public:
    explicit BitReader(QByteArrayView data) : data_(data) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return bytePos() >= data_.size(); }
    // The byte the next byte-aligned read starts at.
    qsizetype bytePos() const { return static_cast<qsizetype>((bit_ + 7) / 8); }
    qsizetype remaining() const { return data_.size() - bytePos(); }
    qint64 bitsLeft() const { return static_cast<qint64>(data_.size()) * 8 - bit_; }
    void fail() { ok_ = false; }

    void align() { bit_ = (bit_ + 7) & ~static_cast<qint64>(7); }
    // An unsigned field of `count` bits (at most 32).
    std::uint32_t ub(int count)
    {
        if (count <= 0)
            return 0;
        if (count > 32 || count > bitsLeft()) {
            failAtEnd();
            return 0;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            const auto byte = static_cast<std::uint8_t>(data_[static_cast<qsizetype>(bit_ >> 3)]);
            value = (value << 1) | ((byte >> (7 - (bit_ & 7))) & 1u);
            ++bit_;
        }
        return value;
    }
    // A two's complement field of `count` bits.
    std::int32_t sb(int count)
    {
        const std::uint32_t raw = ub(count);
        if (count <= 0 || count >= 32)
            return static_cast<std::int32_t>(raw);
        if (raw & (1u << (count - 1)))
            return static_cast<std::int32_t>(raw | ~((1u << count) - 1));
        return static_cast<std::int32_t>(raw);
    }

    std::uint8_t u8()
    {
        align();
        return static_cast<std::uint8_t>(ub(8));
    }
    std::uint16_t u16()
    {
        const std::uint16_t lo = u8();
        return static_cast<std::uint16_t>(lo | (u8() << 8));
    }
    std::int16_t s16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32()
    {
        const std::uint32_t lo = u16();
        return lo | (static_cast<std::uint32_t>(u16()) << 16);
    }

    QByteArrayView bytes(qsizetype count);
    QByteArrayView rest();
    void skip(qsizetype count);
    // A string ending in a zero byte (not part of it).
    QByteArray string();

private:
    void failAtEnd()
    {
        ok_ = false;
        bit_ = static_cast<qint64>(data_.size()) * 8;
    }

    QByteArrayView data_;
    qint64 bit_ = 0;
    bool ok_ = true;
};

} // namespace trophalia::movie
