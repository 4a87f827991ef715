// The picker's drop-down arrow, drawn by the picker where the style leaves it out.
#include "ui/datepicker.h"

#include "ui/look.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <cmath>

// The style's box drawn apart, and its arrow's place looked at: the arrow
// is there if enough pixels stand 3:1 from the colour most of the place
// shows. (A style may draw it too faintly: Fusion's is half transparent.)
bool DatePicker::styleDrawsArrow()
{
    if (m_arrow == Arrow::Unknown) {
        const QStyleOptionComboBox option = boxOption();
        QImage box(size(), QImage::Format_ARGB32_Premultiplied);
        box.fill(palette().color(QPalette::Base));
        QPainter painter(&box);
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        painter.end();
        const QRect place = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
                                .intersected(box.rect());
        QHash<QRgb, int> shown;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x)
                ++shown[box.pixel(x, y)];
        }
        int standing = 0;
        if (!shown.isEmpty()) {
            const QColor common(std::max_element(shown.cbegin(), shown.cend()).key());
            for (auto pixel = shown.cbegin(); pixel != shown.cend(); ++pixel) {
                if (look::contrastRatio(QColor(pixel.key()), common) >= 3.0)
                    standing += pixel.value();
            }
        }
        // As many as half the place is high: a small arrow, clearly drawn.
        m_arrow = standing >= place.height() / 2 ? Arrow::Drawn : Arrow::Missing;
    }
    return m_arrow == Arrow::Drawn;
}

void DatePicker::paintEvent(QPaintEvent *event)
{
    QDateEdit::paintEvent(event);
    if (styleDrawsArrow())
        return;
    // A small triangle pointing down, in the box's text colour.
    const QStyleOptionComboBox option = boxOption();
    const QRectF place = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const qreal half = std::round(std::min(place.width(), place.height()) * 0.2);
    const QPointF centre = place.center();
    const QPointF corners[] = {centre + QPointF(-half, -half / 2), centre + QPointF(half, -half / 2),
                               centre + QPointF(0, half / 2)};
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Text));
    painter.drawPolygon(corners, 3);
}

void DatePicker::changeEvent(QEvent *event)
{
    // An inactive window's colours may be paler.
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
    case QEvent::ActivationChange:
        m_arrow = Arrow::Unknown;
        break;
    default:
        break;
    }
    QDateEdit::changeEvent(event);
}

// A style may draw the arrow at one height and not at another.
void DatePicker::resizeEvent(QResizeEvent *event)
{
    m_arrow = Arrow::Unknown;
    QDateEdit::resizeEvent(event);
}
