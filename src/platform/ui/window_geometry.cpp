#include "platform/ui/window_geometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/core/title_bar_reach.h"

namespace {

// The frame a window had when last seen framed in its normal state.
constexpr const char* kLastFrame = "scrivaneLastFrame";
// The object that places a window again once it is framed.
constexpr const char* kPlaceWhenFramed = "scrivanePlaceWhenFramed";

bool isNormalState(const QWidget& window) {
    return (window.windowState() &
            (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
}

QSize clientSizeFor(const QWidget& window, const QSize& outer, const QMargins& frame,
                    const QRect& desktop) {
    const QSize size(outer.width() - frame.left() - frame.right(),
                     outer.height() - frame.top() - frame.bottom());
    return size.boundedTo(desktop.size()).expandedTo(window.minimumSize());
}

// While the window system frames a window, its frame can read as a
// rectangle in the making; only a whole frame counts.
bool isFramed(const QWidget& window) {
    const QMargins frame = frameMargins(window);
    return !frame.isNull() && frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 &&
           frame.bottom() >= 0;
}

// The target for a window of that outer size and frame, moved where the
// user can reach its title bar.
QRect reachableTarget(const OuterTarget& target, const QSize& outerSize, const QMargins& frame) {
    const QRect outer = target(outerSize);
    std::vector<ScreenBox> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        areas.push_back({area.left(), area.top(), area.width(), area.height()});
    }
    const ScreenBox reached =
        withinReach({outer.left(), outer.top(), outer.width(), outer.height()}, frame.top(), areas);
    return {reached.left, reached.top, reached.width, reached.height};
}

// Gives the window's client area the place and size that put its outer
// rectangle, with the frame `frame`, on the target.
void place(QWidget& window, const OuterTarget& target, bool resize, const QMargins& frame) {
    const QRect desktop = screenOf(window).desktop;
    const QRect outer = reachableTarget(target, window.size().grownBy(frame), frame);
    const QSize client =
        resize ? clientSizeFor(window, outer.size(), frame, desktop) : window.size();
    window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), client));
}

// Places a window again once the windowing system has framed it in its
// normal state, as its frame is only known then; until that, the outer
// rectangle it is to have is its normal one (a window opened maximized
// keeps it so). A window hidden before that is left alone.
//
// The frame's extents can come after the last event the window gets, and
// a request made while the window system is still moving the window can be
// lost, so the window is also looked at on a timer, and placed again, a few
// times at most, until it has stayed on its target for a while.
class PlaceWhenFramed : public QObject {
  public:
    PlaceWhenFramed(QWidget& window, OuterTarget target, bool resize)
        : QObject(&window), window_(window), target_(std::move(target)), resize_(resize) {
        setObjectName(kPlaceWhenFramed);
        window.installEventFilter(this);
        auto* poll = new QTimer(this);
        poll->setInterval(kPollMilliseconds);
        connect(poll, &QTimer::timeout, this, [this] { check(); });
        poll->start();
    }

    QRect wanted() const {
        const QMargins frame = knownFrameMargins(window_);
        return reachableTarget(target_, window_.normalGeometry().size().grownBy(frame), frame);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            finish();
        else if (!placedFramed_ && mayBeFramed(event->type()) && isReady())
            placeFramed();
        return false;
    }

  private:
    static constexpr int kPollMilliseconds = 20;
    static constexpr int kPolls = 250;       // five seconds
    static constexpr int kSteadyPolls = 10;  // on target this long: done
    static constexpr int kPlacings = 4;

    bool isReady() const {
        return !done_ && window_.isVisible() && isFramed(window_) && isNormalState(window_);
    }

    // Where the window system keeps positions to itself, only the size can
    // be seen to be on target.
    bool onTarget() const {
        const QRect outer = outerRect(window_);
        const QRect target = reachableTarget(target_, outer.size(), frameMargins(window_));
        return (outer.topLeft() == target.topLeft() || !windowSystemGivesPositions()) &&
               (!resize_ || outer.size() == target.size());
    }

    void placeFramed() {
        placedFramed_ = true;
        steady_ = 0;
        if (++placings_ > kPlacings) {
            finish();
            return;
        }
        place(window_, target_, resize_, knownFrameMargins(window_));
    }

    void check() {
        if (done_)
            return;
        if (++polls_ > kPolls) {
            finish();
        } else if (isReady()) {
            if (!placedFramed_ || !onTarget())
                placeFramed();
            else if (++steady_ >= kSteadyPolls)
                finish();
        }
    }

    static bool mayBeFramed(QEvent::Type type) {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint ||
               type == QEvent::WindowActivate;
    }

    void finish() {
        done_ = true;
        window_.removeEventFilter(this);
        setObjectName({});
        deleteLater();
    }

    QWidget& window_;
    OuterTarget target_;
    bool resize_;
    int polls_ = 0;
    int steady_ = 0;
    int placings_ = 0;
    bool placedFramed_ = false;
    bool done_ = false;
};

PlaceWhenFramed* pendingPlacement(const QWidget& window) {
    return dynamic_cast<PlaceWhenFramed*>(
        window.findChild<QObject*>(kPlaceWhenFramed, Qt::FindDirectChildrenOnly));
}

void cancelPlaceWhenFramed(QWidget& window) {
    if (PlaceWhenFramed* pending = pendingPlacement(window); pending != nullptr) {
        window.removeEventFilter(pending);
        pending->setObjectName({});
        pending->deleteLater();
    }
}

}  // namespace

ScreenInfo screenOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    ScreenInfo info;
    if (screen == nullptr)
        return info;
    info.width = screen->geometry().width();
    info.height = screen->geometry().height();
    info.pixelsPerInch = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    info.area = screen->geometry();
    info.desktop = screen->virtualGeometry();
    return info;
}

// The native window's own frame: the widget's copy of it is refreshed only
// by a move or resize, which a window manager need not send after framing.
QMargins frameMargins(const QWidget& window) {
    if (const QWindow* native = window.windowHandle(); native != nullptr)
        return native->frameMargins();
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect outerRect(const QWidget& window) {
    return isFramed(window) ? window.geometry().marginsAdded(frameMargins(window))
                            : window.geometry();
}

QMargins knownFrameMargins(QWidget& window) {
    const QVariant last = window.property(kLastFrame);
    if (!isFramed(window))
        return last.isValid() ? last.value<QMargins>() : QMargins();
    if (!isNormalState(window) && last.isValid())
        return last.value<QMargins>();
    const QMargins now = frameMargins(window);
    if (isNormalState(window))
        window.setProperty(kLastFrame, QVariant::fromValue(now));
    return now;
}

QRect outerNormalRect(QWidget& window) {
    if (isNormalState(window))
        return window.geometry().marginsAdded(knownFrameMargins(window));
    if (const PlaceWhenFramed* pending = pendingPlacement(window); pending != nullptr)
        return pending->wanted();
    return window.normalGeometry().marginsAdded(knownFrameMargins(window));
}

void applyOuterRect(QWidget& window, const OuterTarget& target, bool resize) {
    cancelPlaceWhenFramed(window);
    const bool framed = isFramed(window);
    place(window, target, resize, knownFrameMargins(window));
    if (!framed)
        new PlaceWhenFramed(window, target, resize);
}

void applyOuterRect(QWidget& window, const QRect& outer, bool resize) {
    applyOuterRect(
        window, [outer](const QSize&) { return outer; }, resize);
}

bool windowSystemGivesPositions() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void guessFrameFrom(QWidget& window, QWidget& framed) {
    if (window.property(kLastFrame).isValid())
        return;
    if (const QMargins frame = knownFrameMargins(framed); !frame.isNull())
        window.setProperty(kLastFrame, QVariant::fromValue(frame));
}

bool isSizeable(const QWidget& window) {
    return window.minimumSize() != window.maximumSize();
}
