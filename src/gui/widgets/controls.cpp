/*
 * Builds the labels, outlines, lines, drop-downs and picture buttons that windows are made of,
 * each given its object name and geometry by the helper that creates it. The outline and line draw
 * themselves in paintEvent and, like plain captions, let mouse events through to what lies
 * beneath. ClickableLabel turns a label into a button reachable from the keyboard, and the first
 * one made installs an accessibility factory that presents it to screen readers as a push button
 * whose press action calls click(). shellPicture decodes a built-in picture from its raw resource
 * and falls back to the PNG resource.
 */
#include "gui/widgets/controls.h"

#include "core/content/rawpicture.h"
#include "gui/widgets/picturebutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>

namespace trophalia {

using namespace Qt::StringLiterals;

QLabel *caption(QWidget *parent, QAnyStringView name, const QString &text, const QRect &geometry, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    // Names, content texts and settings are shown as they are written, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name.toString());
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    // Clicks pass through to the widget underneath, so a caption can never be pressed;
    // clickableCaption leaves this attribute off.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

namespace {

// Draws only its outline, with a 1-pixel pen and no fill, so whatever lies beneath shows through
// the inside.
class RoundedShape : public QFrame
{
public:
    RoundedShape(QWidget *parent, const QColor &colour, int radius) : QFrame(parent), colour_(colour), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(colour_, 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1-pixel stroke on pixel centres inside the widget; without
        // it, half the line would fall outside rect() and be clipped. For a 100×40 widget, the
        // path runs from (0.5, 0.5) to (99.5, 39.5).
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    }

private:
    QColor colour_;
    int radius_;
};

class StraightLine : public QFrame
{
public:
    StraightLine(QWidget *parent, const QColor &colour) : QFrame(parent), colour_(colour) {}

protected:
    // The line is the whole widget filled with the colour, so its thickness and direction come
    // only from its geometry: a rectangle 1 pixel high draws a horizontal line.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), colour_); }

private:
    QColor colour_;
};

// Common set-up for both drawn shapes: name, geometry and mouse transparency. It returns the same
// frame, so the builders can pass it straight back.
QFrame *decoration(QFrame *frame, QAnyStringView name, const QRect &geometry)
{
    frame->setObjectName(name.toString());
    frame->setGeometry(geometry);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

} // namespace

QFrame *straightLine(QWidget *parent, QAnyStringView name, const QRect &geometry, const QColor &colour)
{
    return decoration(new StraightLine(parent, colour), name, geometry);
}

QFrame *roundedShape(QWidget *parent, QAnyStringView name, const QRect &geometry, const QColor &colour, int radius)
{
    return decoration(new RoundedShape(parent, colour, radius), name, geometry);
}

namespace {

// A clickable label, as a screen reader sees it: a push button that can be pressed.
class ClickableLabelAccessible : public QAccessibleWidget
{
public:
    // The Button role makes assistive tools treat the label as a push button rather than as static
    // text.
    explicit ClickableLabelAccessible(ClickableLabel *label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        // Without an explicit accessible name, the label's visible text names it, so a clickable
        // caption is announced by what it shows.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const ClickableLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
    // The press action is listed first, ahead of the actions QAccessibleWidget already offers.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        // A press through the accessibility bridge goes through click(), so it emits clicked()
        // just as a mouse or key press does.
        if (action == pressAction())
            static_cast<ClickableLabel *>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// QAccessible asks this factory about class names; it answers only for ClickableLabel and returns
// nullptr for anything else, so other factories or the defaults apply.
QAccessibleInterface *clickableLabelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(ClickableLabel::staticMetaObject.className()))
        return new ClickableLabelAccessible(static_cast<ClickableLabel *>(object));
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(QWidget *parent) : QLabel(parent)
{
    // A function-local static runs the installation once, on the first ClickableLabel constructed,
    // so later labels do not add the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&clickableLabelAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setCursor(handCursor());
    // StrongFocus lets both Tab and a mouse click give the label focus, which the key handling and
    // the focus mark below rely on.
    setFocusPolicy(Qt::StrongFocus);
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    // Auto-repeat is ignored, so holding the key presses once rather than repeatedly; other keys
    // go to QLabel as usual.
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    // The focus mark is drawn over the label's own painting, so it must come after
    // QLabel::paintEvent.
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        drawFocusMark(painter, rect());
    }
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click counts only when the left button is released inside the label, so moving off the
    // label before releasing cancels it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    // The release is accepted in every case, so it is not passed on to the parent.
    event->accept();
}

// Unlike caption(), this keeps mouse events, since it must receive the release that makes a click.
ClickableLabel *clickableCaption(QWidget *parent, QAnyStringView name, const QString &text, const QRect &geometry,
                                 Qt::Alignment alignment)
{
    auto *label = new ClickableLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name.toString());
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

PictureButton *pictureButton(QWidget *parent, QAnyStringView name, const QPixmap &picture, const QString &toolTip,
                             const QRect &geometry, const QString &accessibleName)
{
    auto *button = new PictureButton(parent);
    button->setObjectName(name.toString());
    button->setPixmap(picture);
    button->setToolTip(toolTip);
    // An empty accessibleName falls back to the tool tip, so a button that shows only a picture is
    // still named for screen readers.
    button->setAccessibleName(accessibleName.isEmpty() ? toolTip : accessibleName);
    button->setGeometry(geometry);
    return button;
}

QLabel *styled(QLabel *label, const char *role)
{
    label->setProperty("role", QString::fromLatin1(role));
    return label;
}

QComboBox *dropDown(QWidget *parent, QAnyStringView name, const QString &accessibleName, const QRect &geometry,
                    bool editable)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name.toString());
    if (editable) {
        combo->setEditable(true);
        // NoInsert keeps typed text as the current text only; pressing Return does not append it
        // to the list as a new item.
        combo->setInsertPolicy(QComboBox::NoInsert);
    }
    combo->setAccessibleName(accessibleName);
    combo->setGeometry(geometry);
    return combo;
}

QPixmap shellPicture(QAnyStringView name)
{
    // The picture as the build stored it, ready to show; the PNG where that is missing or unusable.
    const QString file = name.toString();
    const QResource raw(u":/shell-raw/"_s + file);
    if (raw.isValid()) {
        // Uncompressed resource data is referenced in place through fromRawData, without a copy;
        // compressed data must be inflated into a new buffer first.
        const bool stored = raw.compressionAlgorithm() == QResource::NoCompression;
        const QByteArray bytes = stored ? QByteArray::fromRawData(reinterpret_cast<const char *>(raw.data()), raw.size())
                                        : raw.uncompressedData();
        // The resource's stored bytes stay for the whole run: the picture may share them.
        QImage picture = decodeRawPicture(bytes);
        if (!picture.isNull())
            return QPixmap::fromImage(stored ? picture : picture.copy());
    }
    // Reached when there is no raw resource or it decodes to a null image; a missing PNG gives a
    // null pixmap.
    return QPixmap(u":/shell/"_s + file + u".png"_s);
}

} // namespace trophalia
