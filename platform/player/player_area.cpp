/*
 * Shows a playback's status as an emblem, a line of words, two clocks and a progress line.
 * setStatus keeps the newest status and asks for a repaint only when something visible has
 * changed, and paintEvent later draws from that copy alone. Free functions turn the status into
 * words, digits and pixels, so both methods share one idea of how far the line has got.
 */
#include "platform/player/player_area.h"

#include "platform/skin/drawing.h"
#include "platform/skin/look.h"

#include <algorithm>

namespace player {
namespace {

using namespace std::chrono_literals;

// The switch has no default, so a compiler that checks enums can warn when a State is added
// without words. A value outside the enum gives an empty string.
QString wordsFor(State state)
{
    // clang-format off
    switch (state) {
    case State::Ready:          return "جاهز";
    case State::Connecting:     return "جارٍ الاتصال…";
    case State::Playing:        return "جارٍ التشغيل";
    case State::Waiting:        return "في انتظار وصول الصوت…";
    case State::Paused:         return "متوقف مؤقتًا";
    case State::Stopped:        return "متوقف";
    case State::Finished:       return "انتهى التسجيل";
    case State::Unreachable:    return "تعذّر الاتصال بالخادم";
    case State::NotFound:       return "التسجيل غير موجود";
    case State::NotPlayable:    return "التسجيل غير صالح للتشغيل";
    case State::ConnectionLost: return "انقطع الاتصال أثناء التشغيل";
    case State::CutShort:       return "انقطع التسجيل قبل نهايته";
    case State::NoSoundDevice:  return "لا يوجد جهاز صوت متاح";
    case State::NoEngine:       return "مشغّل الصوت مفقود، أعد تثبيت البرنامج";
    }
    // clang-format on
    return {};
}

QString clockText(Duration time)
{
    // Fractions of a second are dropped, not rounded. 3725 s becomes 1:02:05, and 59 min 59.9 s is
    // still 59:59.
    const std::chrono::hh_mm_ss parts(time);
    const QString minutesAndSeconds =
        QString::asprintf("%02d:%02d", int(parts.minutes().count()), int(parts.seconds().count()));
    return time < 1h ? minutesAndSeconds
                     : QString::number(parts.hours().count()) + ':' + minutesAndSeconds;
}

/// How much of a line of `width` pixels has been played.
int progress(const Status& status, int width)
{
    // A finished recording fills the line even if its length was never known or the time heard
    // fell a little short of it.
    if (status.state == State::Finished)
        return width;
    // An unknown length counts as zero here, which also keeps the division below from dividing by
    // zero.
    if (status.length.value_or(0s) <= 0s)
        return 0;
    // Multiplying first keeps the fraction that whole numbers would lose: 30 s of 120 s on 200
    // pixels is 30,000,000 * 200 / 120,000,000 = 50. The min keeps the line within its width if
    // more is heard than the stated length.
    return int(std::min(status.elapsed, *status.length) * width / *status.length);
}

/// The state at a glance: a sign inside a star.
void drawEmblem(QPainter& painter, QPointF centre, State state)
{
    const skin::Colours& c = skin::colours();
    const QColor colour = isFailure(state) ? c.alarm : c.gold;
    // Playing swaps the two colours: a gold star with a dark sign. In the other states the star is
    // dark and the sign takes the gold or alarm colour.
    const bool isLit = state == State::Playing;
    skin::drawStar(painter, centre, 14, isLit ? colour : c.deepGreen, colour);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates count from the star's centre. The restore at the end undoes this
    // along with the pen and brush.
    painter.translate(centre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isLit ? c.deepGreen : colour);
    switch (state) {
    case State::Ready:
        skin::drawStar(painter, {}, 5, colour);
        break;
    case State::Connecting:
    case State::Waiting:
        for (const qreal x : {-5, 0, 5})
            painter.drawEllipse({x, 0}, 1.5, 1.5);
        break;
    case State::Playing:
        painter.drawPolygon(QPolygonF({{-3.5, -5.5}, {6, 0}, {-3.5, 5.5}}));
        break;
    case State::Paused:
        painter.drawRects(QList{QRect(-4, -5, 3, 10), QRect(1, -5, 3, 10)});
        break;
    case State::Stopped:
        painter.drawRect(-4, -4, 8, 8);
        break;
    case State::Finished:
        // drawStroke brings its own pen, which the tick needs because the pen set above draws
        // nothing.
        skin::drawStroke(painter, {}, QPolygonF({{-4.5, 0}, {-1.5, 3.5}, {4.5, -3.5}}), colour);
        break;
    default:
        // Only the failures get here: an exclamation mark, with a bar from -6 to 2 and a dot from
        // 4 to 6.
        painter.drawRects(QList{QRect(-1, -6, 2, 8), QRect(-1, 4, 2, 2)});
    }
    painter.restore();
}

} // namespace

PlayerArea::PlayerArea(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(wordsFor(status_.state));
}

void PlayerArea::setStatus(const Status& status)
{
    // Reduces a status to what the eye can tell apart. 12.2 s and 12.9 s both count as 12, so they
    // cause a repaint only if the progress has moved a pixel, measured over the whole widget's
    // width.
    const auto visible = [&](const Status& of) {
        return std::tuple(of.state, of.elapsed / 1s, of.length, progress(of, width()));
    };
    if (visible(status) != visible(status_))
        update();
    if (status.state != status_.state)
        setAccessibleName(wordsFor(status.state));
    // Stored last, since both comparisons above need the old status, and stored even when nothing
    // visible changed.
    status_ = status;
}

void PlayerArea::paintEvent(QPaintEvent*)
{
    const skin::Colours& c = skin::colours();
    QPainter painter(this);
    skin::drawPanel(painter, rect(), 5, c.deepGreen);

    constexpr int margin = 12;
    // The star reaches to 39 pixels from the right edge and the words end at 48, which leaves a
    // gap of 9 between them.
    drawEmblem(painter, QPointF(width() - margin - 13, 23), status_.state);
    skin::drawFittedText(painter, QRectF(margin, 10, width() - 2 * margin - 36, 26), Qt::AlignRight,
                         wordsFor(status_.state), skin::plainFont(10.5),
                         isFailure(status_.state) ? c.alarm : c.cream);

    // elapsed ──────── length
    const QFont digits = skin::plainFont(8.25);
    const QRect row(margin, height() - 23, width() - 2 * margin, 17);
    // One width serves both clocks, so the line stays centred. It grows as soon as either time
    // needs an hour digit.
    const int clockWidth = std::max(status_.elapsed, status_.length.value_or(0s)) < 1h ? 36 : 46;
    skin::drawFittedText(painter, row, Qt::AlignLeft, clockText(status_.elapsed), digits, c.cream);
    skin::drawFittedText(painter, row, Qt::AlignRight,
                         status_.length ? clockText(*status_.length) : "--:--", digits, c.rule);

    // In a widget 300 wide, with clocks of 36, the row is 276 wide and the line runs from 48 for
    // 204 pixels.
    QRect line(row.left() + clockWidth, row.center().y() - 2, row.width() - 2 * clockWidth, 3);
    skin::drawPanel(painter, line, 1, c.lightGreen);
    // Changing the width keeps the left edge, so the gold part grows from the left over the full
    // line drawn just before.
    line.setWidth(progress(status_, line.width()));
    if (line.width() > 1)
        skin::drawPanel(painter, line, 1, c.gold);
}

} // namespace player
