/*
 * Byte-aligned reads of BitReader that hand out views into the movie's bytes. Each read first
 * rounds the bit position up to a whole byte. On overrun it jumps to the end and marks the reader
 * failed.
 */
#include "movie/bitreader.h"

namespace trophalia::movie {

QByteArrayView BitReader::bytes(qsizetype count)
{
    align();
    const qsizetype pos = bytePos();
    // Written as count > size - pos so that a huge count cannot overflow pos + count.
    if (count < 0 || count > data_.size() - pos) {
        failAtEnd();
        return {};
    }
    bit_ += static_cast<qint64>(count) * 8;
    return data_.sliced(pos, count);
}

QByteArrayView BitReader::rest()
{
    align();
    return bytes(remaining());
}

void BitReader::skip(qsizetype count)
{
    (void)bytes(count);
}

QByteArray BitReader::string()
{
    align();
    const qsizetype pos = bytePos();
    const qsizetype end = data_.indexOf('\0', pos);
    if (end < 0) {
        failAtEnd();
        // With no terminator the remaining bytes still come back, while the reader fails.
        return data_.sliced(pos).toByteArray();
    }
    bit_ = static_cast<qint64>(end + 1) * 8;
    return data_.sliced(pos, end - pos).toByteArray();
}

} // namespace trophalia::movie
