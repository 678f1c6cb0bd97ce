#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace trophalia {

// Which of the content's two comma-separated dialects a file is written in. They agree on almost
// everything; the rosters file also treats tabs as blanks around a field.
enum class FieldSyntax {
    Results, // fixture and results files
    Rosters, // data\rosters.txt
};

// Reads the fields of a comma-separated content file one after the other, without regard to lines:
// a comma or a line end (CR LF, or a lone CR or LF) ends a field. A field that begins with a
// double quote (after blanks) runs to the next double quote, commas included, and whatever follows
// it up to the next comma or line end is skipped. Any other field has its leading and trailing
// blanks dropped. A reader asks for as many fields as its line should hold, so a line with too
// many fields shifts every later one: that is the format's own rule.
//
// Any bytes are accepted; the text is decoded from Windows-1252.
class FieldReader
{
public:
    explicit FieldReader(QByteArrayView bytes, FieldSyntax syntax = FieldSyntax::Results);

    // The next field, or nothing at the end of the data. Blanks alone before the end hold an empty
    // field; nothing at all holds none.
    std::optional<QString> next();

    // The next field, or an empty text past the end of the data.
    QString nextOrEmpty() { return next().value_or(QString()); }

    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    bool isBlank(char c) const;
    // Consumes a line end at pos_ if there is one.
    bool skipLineEnd();

    QByteArrayView bytes_;
    FieldSyntax syntax_;
    qsizetype pos_ = 0;
};

} // namespace trophalia
