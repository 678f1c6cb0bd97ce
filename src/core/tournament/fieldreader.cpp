/*
 * Reads fields with a single position, pos_, which next() moves past each field and its
 * terminator, so fields come in order and there is no stepping back. isBlank trims by dialect, and
 * skipLineEnd takes CR LF, CR or LF as one end.
 */
#include "core/tournament/fieldreader.h"

#include "core/text/cp1252.h"

namespace trophalia {

FieldReader::FieldReader(QByteArrayView bytes, FieldSyntax syntax) : bytes_(bytes), syntax_(syntax) {}

bool FieldReader::isBlank(char c) const
{
    // In the results dialect a tab is not trimmed and stays part of the field.
    return c == ' ' || (c == '\t' && syntax_ == FieldSyntax::Rosters);
}

bool FieldReader::skipLineEnd()
{
    if (pos_ >= bytes_.size())
        return false;
    // CR LF is consumed as one end, so it does not yield an extra empty field.
    if (bytes_[pos_] == '\r') {
        ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n')
            ++pos_;
        return true;
    }
    if (bytes_[pos_] == '\n') {
        ++pos_;
        return true;
    }
    return false;
}

std::optional<QString> FieldReader::next()
{
    const qsizetype size = bytes_.size();
    // "a\r\n" yields "a" and then nothing, because the first call consumes the line end too.
    if (pos_ >= size)
        return std::nullopt;

    while (pos_ < size && isBlank(bytes_[pos_]))
        ++pos_;

    if (pos_ < size && bytes_[pos_] == '"') {
        const qsizetype start = ++pos_;
        while (pos_ < size && bytes_[pos_] != '"')
            ++pos_;
        // With no closing quote, the field runs to the end of the data.
        const QString value = decodeCp1252(bytes_.sliced(start, pos_ - start));
        if (pos_ < size)
            ++pos_; // the closing quote
        // Skip what follows the quote up to and including the field's end.
        while (pos_ < size) {
            if (bytes_[pos_] == ',') {
                ++pos_;
                break;
            }
            if (skipLineEnd())
                break;
            ++pos_;
        }
        return value;
    }

    const qsizetype start = pos_;
    while (pos_ < size && bytes_[pos_] != ',' && bytes_[pos_] != '\r' && bytes_[pos_] != '\n')
        ++pos_;
    qsizetype end = pos_;
    // Example: " ab \t," gives "ab \t" in the results dialect and "ab" in the rosters dialect.
    while (end > start && isBlank(bytes_[end - 1]))
        --end;
    if (pos_ < size && bytes_[pos_] == ',')
        ++pos_;
    else
        skipLineEnd();
    return decodeCp1252(bytes_.sliced(start, end - start));
}

} // namespace trophalia
