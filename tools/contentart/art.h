#pragma once

// Pictures of the sample content, drawn with QPainter from a few parameters and a seed, so that
// tools/content regenerates the same files every time.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

namespace art {

// The parameters of one manifest line: key=value pairs.
class Params
{
public:
    explicit Params(QHash<QString, QString> values) : values_(std::move(values)) {}
    QString text(const QString &key, const QString &fallback = QString()) const;
    int number(const QString &key, int fallback = 0) const;
    QColor color(const QString &key, const QColor &fallback = Qt::gray) const;

private:
    QHash<QString, QString> values_;
};

QImage portrait(const Params &p);     // player, coach or referee head and shoulders
QImage nobody(const Params &p);       // the placeholder photo
QImage poster(const Params &p);       // a host city's poster
QImage historyScene(const Params &p); // trophy, ball, stadium or map
QImage globe(const Params &p);        // the history fallback picture
QImage skin(const Params &p);         // a main-menu background
QImage stadiumMap(const Params &p);   // the stadium map window picture
QImage ballScreen(const Params &p);   // the official ball window picture

// Makes the outside of `inside` exact black and nudges exact black inside it to a near black, so
// that the program cuts the window along the outline and nowhere else.
void applyOutline(QImage &image, const QImage &insideMask);

} // namespace art
