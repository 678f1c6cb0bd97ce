/*
 * Cuts a widget to the shape of its own picture by setting a widget mask. apply() sorts the target
 * with kindOf() and refuses anything that is not a window, label or push, check or radio button.
 * It then either loads the outline's rectangles from a region file, or gets a picture through
 * pictureOf() and scans it for runs of the transparent colour. It turns those runs into rectangles
 * and, on request, saves them to the region file. The last region and the target's size at that
 * call stay in the object.
 */
#include "gui/widgets/windowshape.h"

#include "gui/widgets/shapedwindow.h"
#include "core/shape/regiondata.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace trophalia {
namespace {

using namespace Qt::StringLiterals;

// Labels count as picture boxes; apply() refuses Other with an error.
enum class TargetKind { Window, PictureBox, Button, Other };

TargetKind kindOf(QWidget *widget)
{
    if (widget == nullptr)
        return TargetKind::Other;
    // Checked first, so a button or label that is itself a top-level window is shaped as a window.
    if (widget->isWindow())
        return TargetKind::Window;
    if (qobject_cast<QPushButton *>(widget) || qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
        return TargetKind::Button;
    if (qobject_cast<QLabel *>(widget))
        return TargetKind::PictureBox;
    return TargetKind::Other;
}

// The picture whose pixels give the outline.
QImage pictureOf(QWidget *widget, TargetKind kind, QRgb transparent)
{
    switch (kind) {
    case TargetKind::Window:
        // A ShapedWindow's own outline picture wins over what is on screen; any other window is
        // grabbed as it is drawn now.
        if (auto *shaped = qobject_cast<ShapedWindow *>(widget); shaped && !shaped->outlinePicture().isNull())
            return shaped->outlinePicture().toImage();
        return widget->grab().toImage();
    case TargetKind::PictureBox:
        return static_cast<QLabel *>(widget)->pixmap().toImage();
    case TargetKind::Button: {
        // The caption goes and the background takes the transparent colour, so only the
        // button's own drawing remains.
        auto *button = static_cast<QAbstractButton *>(widget);
        // These changes stay on the button after apply() returns: its caption stays empty and its
        // background keeps the transparent colour.
        button->setText(QString());
        QPalette palette = button->palette();
        palette.setColor(QPalette::Button, QColor::fromRgb(transparent));
        palette.setColor(QPalette::Window, QColor::fromRgb(transparent));
        button->setPalette(palette);
        button->setAutoFillBackground(true);
        return button->grab().toImage();
    }
    case TargetKind::Other:
        break;
    }
    // Only TargetKind::Other reaches this line, and apply() has returned before calling with it.
    return {};
}

} // namespace

QString WindowShape::readerSource()
{
    // completeBaseName drops only the last suffix: an executable "my.tool.bin" gives
    // "my.tool.cDIBSectionRegion".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u".cDIBSectionRegion"_s;
}

std::optional<ShapeError> WindowShape::apply(QWidget *target, std::uint32_t transparentColor, bool fromFile,
                                             const QString &regionFile)
{
    const TargetKind kind = kindOf(target);
    // Refused before any member changes, so region() still gives the previous region.
    if (kind == TargetKind::Other) {
        return ShapeError{kShapeBadTarget, u"TransForm"_s,
                          u"Must pass in the name of a Form, PictureBox, CommandButton, CheckBox or OptionButton.  "
                          "TransForm ShapeMe method failed."_s};
    }
    target_ = target;
    height_ = target->height();
    // The size is taken once here; later resizes of the target do not reshape it.
    width_ = target->width();

    // The file is read only when both a name and fromFile are given; with a name but no fromFile
    // it is written further down instead.
    if (!regionFile.isEmpty() && fromFile) {
        const RegionFileLoad loaded = loadRegionDataFromFile(regionFile, readerSource());
        if (loaded.rects) {
            region_ = toQRegion(*loaded.rects);
            target->setMask(region_);
        } else {
            region_ = QRegion();
            target->clearMask(); // no usable outline: the window stays rectangular
        }
        target->update();
        // The loader's error, if any, is passed on as it is; the mask has already been set or
        // cleared.
        return loaded.error;
    }

    const QRgb transparent = rgbFromColorValue(transparentColor);
    const QImage picture = pictureOf(target, kind, transparent);
    std::vector<RegionRect> rects;
    if (kind == TargetKind::Button) {
        // A two-pixel frame is always cut away from buttons.
        const int w = std::max(width_ - 4, 0);
        const int h = std::max(height_ - 4, 0);
        const QImage inner = picture.copy(2, 2, w, h);
        rects = regionRectsFromRuns(w, h, scanTransparentRuns(inner, w, h, transparent));
        for (RegionRect &r : rects) {
            r.left += 2;
            r.right += 2;
            r.top += 2;
            r.bottom += 2;
        }
    } else {
        // The picture is scanned at the widget's size taken above, not at the picture's own size.
        rects = regionRectsFromRuns(width_, height_, scanTransparentRuns(picture, width_, height_, transparent));
    }

    std::optional<ShapeError> error;
    // Only the built outline is saved; an outline read from the file is never written back.
    if (!regionFile.isEmpty() && !fromFile)
        error = saveRegionDataToFile(regionFile, rects);
    // The outline is applied even when its file could not be written (a read-only program
    // folder): the file is simply built again next time.
    region_ = toQRegion(rects);
    target->setMask(region_);
    target->update();
    return error;
}

} // namespace trophalia
