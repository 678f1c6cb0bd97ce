/*
 * A proxy over the desktop style that answers requests for the four arrow icons by painting the
 * base style's own arrow primitive into pixmaps. Every other icon is passed on to the base style
 * unchanged.
 */
#include "gui/widgets/programstyle.h"

#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

namespace trophalia {

namespace {

class ProgramStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        PrimitiveElement arrow;
        switch (icon) {
        case SP_ArrowLeft: arrow = PE_IndicatorArrowLeft; break;
        case SP_ArrowRight: arrow = PE_IndicatorArrowRight; break;
        case SP_ArrowUp: arrow = PE_IndicatorArrowUp; break;
        case SP_ArrowDown: arrow = PE_IndicatorArrowDown; break;
        default: return QProxyStyle::standardIcon(icon, option, widget);
        }
        QIcon drawn;
        // Two sizes, so the icon holds a pixmap for normal and for double-scale screens, and QIcon
        // picks the closer one.
        for (const int side : {16, 32}) {
            QPixmap pixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            QStyleOption arrowOption;
            if (option)
                arrowOption = *option;
            else if (widget)
                arrowOption.initFrom(widget);
            arrowOption.rect = pixmap.rect();
            // Forced on so the arrow is painted in its normal colours, even when the asking option
            // carries a disabled state.
            arrowOption.state |= State_Enabled;
            baseStyle()->drawPrimitive(arrow, &arrowOption, &painter, widget);
            painter.end();
            drawn.addPixmap(pixmap);
        }
        return drawn;
    }
};

} // namespace

QStyle *newProgramStyle()
{
    return new ProgramStyle;
}

} // namespace trophalia
