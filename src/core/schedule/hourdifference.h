#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace trophalia {

// The hour difference: whole hours of the user's clock minus the tournament's clock.
// The main menu sets it at startup from the stored setting, the time-zone converter recomputes it,
// and every kick-off display reads it; screens that show kick-offs follow its change signal.
class HourDifference : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint16 value READ value WRITE setValue NOTIFY changed)

public:
    explicit HourDifference(qint16 hours = 0, QObject *parent = nullptr) : QObject(parent), hours_(hours) {}

    qint16 value() const { return hours_; }
    operator qint16() const { return hours_; }
    // Emits changed() when the value is a new one.
    void setValue(qint16 hours);

Q_SIGNALS:
    void changed(qint16 hours);

private:
    qint16 hours_;
};

// The stored text as a whole decimal number of hours, or nothing when it is not one or does not
// fit the hour difference's 16 bits.
std::optional<qint16> parseHourDifference(const QString &text);

} // namespace trophalia
