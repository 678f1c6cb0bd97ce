#pragma once

#include <QString>

#include <utility>

namespace trophalia {

// A stored kick-off "dd/mm hh:nn" in tournament time, without a year. Its parts are read by their
// character positions; nothing checks the form, so a short or malformed text gives wrong or empty
// parts, never an error.
class KickOffText
{
public:
    KickOffText() = default;
    explicit KickOffText(QString text) : text_(std::move(text)) {}

    const QString &text() const { return text_; }

    // Characters 1-2 and 4-5 as numbers; 0 when they are not one.
    int day() const;
    int month() const;
    // Characters 7-8: the tournament hour handed to the game launcher.
    QString hourText() const { return text_.mid(6, 2); }
    // Characters 1-5, "dd/mm": the day the calendar matches.
    QString dayKey() const { return text_.left(5); }
    // The last five characters, "hh:nn".
    QString timeText() const { return text_.right(5); }

    bool operator==(const KickOffText &) const = default;

private:
    QString text_;
};

} // namespace trophalia
