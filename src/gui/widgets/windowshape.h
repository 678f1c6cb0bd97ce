#pragma once

#include "core/shape/regionfile.h"

#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace trophalia {

// Cuts a window (or a picture box or button) to the outline of its picture: every pixel of the
// transparent colour is taken out of the window, so the desktop shows through and clicks fall
// through there. Building the outline reads every pixel, so it is kept in a region file that
// later openings load instead.
class WindowShape
{
public:
    // Shapes `target`. `transparentColor` is red + 256 * green + 65536 * blue. With a `regionFile`
    // and `fromFile` the outline is read from that file; otherwise it is built from the picture
    // and, with a `regionFile`, also written there. A failure comes back as the result; the target
    // then keeps a rectangular outline (or the built one, when only writing the file failed).
    std::optional<ShapeError> apply(QWidget *target, std::uint32_t transparentColor, bool fromFile,
                                    const QString &regionFile);

    // The region last given to the target.
    const QRegion &region() const { return region_; }

    // The name in errors of the region file reader: the executable's name + ".cDIBSectionRegion".
    static QString readerSource();

private:
    QPointer<QWidget> target_;
    int height_ = 0;
    int width_ = 0;
    QRegion region_;
};

} // namespace trophalia
