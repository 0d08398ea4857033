/*
 * Remembers and restores one window's placement, state, focused control and stored properties in
 * an INI section. Once Install has hooked a store to its window, the window calls beforeShow,
 * afterCloseGranted and beforeDestroy. When Active, these restore on each show and save on a
 * granted close or on destruction. Each restore or save opens a SettingsFile for the window's
 * section, reads or writes FormVersion and the placement keys, and a save then releases the file.
 * A process-wide list of installed stores lets any store find the main window and other windows'
 * components. The flags restored_, saved_, destroying_ and centred_ link these calls: an active
 * store does not save before it has restored, and the destruction save is skipped after a close
 * has saved.
 */
#include "settings/ui/form_placement.h"

#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/core/centring.h"
#include "platform/ui/services.h"
#include "platform/ui/window_geometry.h"
#include "settings/core/placement_text.h"
#include "settings/core/published.h"
#include "settings/core/settings_file.h"
#include "settings/core/text_rules.h"

namespace settings {
namespace {

// Stores are listed in install order and removed by their destructor, so the list never points at
// a destroyed store.
std::vector<TFormPlacement*>& installedStores() {
    static std::vector<TFormPlacement*> stores;
    return stores;
}

// Sets a flag for the length of a scope.
class FlagScope {
  public:
    // The destructor sets the flag back to false, not to its earlier value, so scopes cannot nest.
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

  private:
    bool& flag_;
};

Qt::WindowStates stateFlags(ShowState state) {
    switch (state) {
        case ShowState::Minimized:
            return Qt::WindowMinimized;
        case ShowState::Maximized:
            return Qt::WindowMaximized;
        case ShowState::Normal:
        // Normal and Default both clear the minimized and maximized bits.
        case ShowState::Default:
            return Qt::WindowNoState;
    }
    return Qt::WindowNoState;
}

ShowState stateOf(const QWidget& window) {
    // Minimized is checked first, so a minimized window that would restore maximized reports
    // Minimized.
    if (window.windowState() & Qt::WindowMinimized)
        return ShowState::Minimized;
    if (window.windowState() & Qt::WindowMaximized)
        return ShowState::Maximized;
    return ShowState::Normal;
}

// The value of a position key: the screen's own, else the plain one.
std::string positionValue(const SettingsFile& file, const std::string& section,
                          const std::string& key, const std::string& suffix) {
    // A key stored for this screen size wins; when it is missing or empty, the plain key is read
    // instead.
    std::string text = file.ReadText(section, key + suffix, "");
    return text.empty() ? file.ReadText(section, key, "") : text;
}

FourInts rectValues(const QRect& r) {
    // Right and bottom are exclusive: a rect at left 10 with width 800 gives a right of 810.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

TFormPlacement::TFormPlacement() = default;

TFormPlacement::~TFormPlacement() {
    auto& stores = installedStores();
    // The store leaves the registry and unhooks the window, so the window never calls back into a
    // destroyed store.
    stores.erase(std::remove(stores.begin(), stores.end(), this), stores.end());
    if (form_)
        form_->setHooks(nullptr);
}

void TFormPlacement::Install(Form& form) {
    if (form_)
        return;  // one window per store, hooked once
    // A second Install, even on another window, is ignored.
    form_ = &form;
    form.setHooks(this);
    installedStores().push_back(this);
    Installed();
}

QWidget* TFormPlacement::MainForm() {
    for (TFormPlacement* store : installedStores()) {
        // The main window is the first installed window with no parent.
        if (store->form_ && store->form_->parentWidget() == nullptr)
            return store->form_;
    }
    return nullptr;
}

Component* TFormPlacement::FindWindowComponent(const std::string& name) {
    for (TFormPlacement* store : installedStores()) {
        Component* window = store->WindowComponent();
        // Window names match case-insensitively, and the first installed match wins.
        if (window != nullptr && sameName(window->Name(), name))
            return window;
    }
    return nullptr;
}

std::string TFormPlacement::sectionName() const {
    if (!IniSection.isEmpty())
        return IniSection.toStdString();
    // With no IniSection set, the section is the window's class name, or empty before Install.
    return form_ ? form_->metaObject()->className() : "";
}

QString TFormPlacement::settingsPath() const {
    if (!IniFileName.isEmpty() || !form_)
        return IniFileName;
    return form_->services().settingsPath();
}

void TFormPlacement::beforeShow(Form& form) {
    // Settings are restored on every show, but centring happens only on the first show; after a
    // restore it overrides the restored position.
    if (Active)
        RestoreWindowSettings();
    if (CentreOverMainForm && !centred_)
        centreOnFirstShow(form);
    centred_ = true;
}

void TFormPlacement::afterCloseGranted(Form&) {
    if (Active)
        SaveWindowSettings();
}

void TFormPlacement::beforeDestroy(Form&) {
    // A window that was saved when its close was granted is not saved again on destruction.
    if (!Active || saved_)
        return;
    FlagScope destroying(destroying_);
    SaveWindowSettings();
}

void TFormPlacement::RestoreWindowSettings() {
    if (!form_)
        return;
    saved_ = false;
    const std::string section = sectionName();
    SettingsFile file(QFile::encodeName(settingsPath()).toStdString());
    // A missing FormVersion reads as 0, so with a positive Version an empty file restores nothing,
    // and a stored version below Version is ignored.
    if (file.ReadNumber(section, "FormVersion", 0) >= Version)
        restore(file, section);
    // restored_ is set even when nothing was read, which allows saving later.
    restored_ = true;
    placeMaximizedFrameOffScreen(*form_);
}

void TFormPlacement::restore(SettingsFile& file, const std::string& section) {
    // Placement comes first, then the properties and the callback, and focus comes last, after the
    // controls have their restored values.
    ReadWindowPlacement(*form_, file, section, (Options & fpState) != 0,
                        (Options & fpPosition) != 0);
    restored_ = true;
    try {
        LoadStoredProperties(file, section);
    } catch (const std::exception&) {
        // Loading never reports anything; what could not load keeps its value.
    }
    if (OnRestorePlacement)
        OnRestorePlacement();
    if (Options & fpActiveControl)
        restoreActiveControl(*form_, file, section);
}

void TFormPlacement::SaveWindowSettings() {
    // An active store saves only after a restore has run, so a window that was never restored
    // writes nothing over its stored settings.
    if (!form_ || (!restored_ && Active))
        return;
    SettingsFile file(QFile::encodeName(settingsPath()).toStdString());
    save(file, sectionName());
    // Release writes all keys at once; if it throws, saved_ stays false and a later destruction
    // tries the save again.
    file.Release();
    saved_ = true;
}

void TFormPlacement::save(SettingsFile& file, const std::string& section) {
    file.WriteNumber(section, "FormVersion", Version);
    if (Options & (fpState | fpPosition)) {
        WriteWindowPlacement(*form_, file, section);
        // Visible is true only while beforeDestroy's FlagScope is alive, that is, for a save made
        // during destruction.
        file.WriteFlag(section, "Visible", destroying_);
    }
    const QWidget* focus = form_->focusWidget();
    if ((Options & fpActiveControl) && focus != nullptr && !focus->objectName().isEmpty()) {
        // The name is quoted for writing, so a name that begins and ends with a quote reads back
        // whole.
        file.WriteText(section, "ActiveControl", quoteForWrite(focus->objectName().toStdString()));
    }
    SaveStoredProperties(file, section);
    if (OnSavePlacement)
        OnSavePlacement();
}

// Stores nothing by itself; restore calls it after the placement is applied, and any exception it
// throws is swallowed there.
void TFormPlacement::LoadStoredProperties(SettingsFile&, const std::string&) {}

void TFormPlacement::SaveStoredProperties(SettingsFile&, const std::string&) {}

void TFormPlacement::WriteWindowPlacement(QWidget& window, SettingsFile& file,
                                          const std::string& section) {
    const ScreenInfo screen = screenOf(window);
    const std::string suffix = screenSuffix(screen.width, screen.height);
    // Minimized together with maximized means the window restores to maximized, which is written
    // as Flags 2.
    const bool restoresToMaximized = (window.windowState() & Qt::WindowMinimized) &&
                                     (window.windowState() & Qt::WindowMaximized);
    const std::string minMax = positionText(minMax_);
    // The normal rect is computed before NormPos is written, because without a window-system
    // position it reads the previously stored NormPos.
    const std::string normal = positionText(normalRectToWrite(window, file, section, suffix));
    file.WriteNumber(section, "Flags", restoresToMaximized ? 2 : 0);
    file.WriteNumber(section, "ShowCmd", showCmdOf(stateOf(window)));
    file.WriteNumber(section, "PixelsPerInch", screen.pixelsPerInch);
    // Each position is written under the screen-size key and the plain key, so a screen of another
    // size reads the last plain value.
    file.WriteText(section, "MinMaxPos" + suffix, quoteForWrite(minMax));
    file.WriteText(section, "MinMaxPos", quoteForWrite(minMax));
    file.WriteText(section, "NormPos" + suffix, quoteForWrite(normal));
    file.WriteText(section, "NormPos", quoteForWrite(normal));
}

// Where the window system gives no position (a Wayland compositor), what
// the window reports is no place on any screen: the stored position is kept
// as it was, or, with none stored, the window's centred place; the size is
// the window's own.
FourInts TFormPlacement::normalRectToWrite(QWidget& window, const SettingsFile& file,
                                           const std::string& section,
                                           const std::string& suffix) const {
    const QRect outer = outerNormalRect(window);
    // Only when the window system gives positions is the window's own outer rect written.
    if (windowSystemGivesPositions())
        return rectValues(outer);
    const QRect screen = screenOf(window).area;
    const FourInts centred = {centredStart(screen.left(), screen.width(), outer.width()),
                              centredStart(screen.top(), screen.height(), outer.height()), 0, 0};
    const std::string stored = positionValue(file, section, "NormPos", suffix);
    // A missing or unreadable stored position falls back to the centred origin, and
    // parsePositionText takes the centred values as its default.
    const FourInts kept = stored.empty() ? centred : parsePositionText(stored, centred);
    // The origin is kept or centred, and the size is always the window's current one.
    return {kept[0], kept[1], kept[0] + outer.width(), kept[1] + outer.height()};
}

void TFormPlacement::ReadWindowPlacement(QWidget& window, const SettingsFile& file,
                                         const std::string& section, bool loadState,
                                         bool loadPosition) {
    if (loadPosition)
        readPosition(window, file, section);
    if (loadState)
        readState(window, file, section);
    window.update();
}

void TFormPlacement::readPosition(QWidget& window, const SettingsFile& file,
                                  const std::string& section) {
    const ScreenInfo screen = screenOf(window);
    const std::string suffix = screenSuffix(screen.width, screen.height);
    // The stored Flags value replaces flags_, and a missing key keeps the current value.
    flags_ = file.ReadNumber(section, "Flags", flags_);
    bool found = false;
    if (const std::string text = positionValue(file, section, "MinMaxPos", suffix); !text.empty()) {
        // minMax_ is updated even when the function later returns without moving the window.
        minMax_ = parsePositionText(text, {0, 0, 0, 0});
        found = true;
    }
    const QRect current = outerNormalRect(window);
    FourInts rect = rectValues(current);
    if (const std::string text = positionValue(file, section, "NormPos", suffix); !text.empty()) {
        rect = parsePositionText(text, rect);
        found = true;
    }
    // Nothing is moved when no position is stored or when the stored pixel density differs from
    // this screen's; a missing PixelsPerInch counts as matching.
    if (!found ||
        file.ReadNumber(section, "PixelsPerInch", screen.pixelsPerInch) != screen.pixelsPerInch) {
        return;
    }
    const bool sizeable = isSizeable(window);
    if (!sizeable) {
        // A window that cannot be resized keeps its current size at the stored origin.
        rect[2] = rect[0] + current.width();
        rect[3] = rect[1] + current.height();
    }
    if (rect[2] > rect[0] && rect[3] > rect[1]) {
        // QRect's two-point constructor is inclusive, so for {10,20,810,620} the last pixel is
        // (809,619), giving 800 by 600; an empty or inverted rect is skipped.
        applyOuterRect(window, QRect(QPoint(rect[0], rect[1]), QPoint(rect[2] - 1, rect[3] - 1)),
                       sizeable);
    }
}

void TFormPlacement::readState(QWidget& window, const SettingsFile& file,
                               const std::string& section) {
    const ShowState state = showStateOf(file.ReadNumber(section, "ShowCmd", 0));
    const Qt::WindowStates others =
        window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == ShowState::Minimized && isMainForm(window)) {
        // The program starts minimized: the window opens normal, then the
        // whole application is minimized once the show is over.
        window.setWindowState(others);
        // Minimizing waits until the event loop runs after the show; QPointer skips the call if
        // the window has been destroyed by then.
        QTimer::singleShot(0, &window, [target = QPointer<QWidget>(&window)] {
            if (target)
                target->showMinimized();
        });
        return;
    }
    window.setWindowState(others | stateFlags(state));
}

void TFormPlacement::restoreActiveControl(QWidget& window, const SettingsFile& file,
                                          const std::string& section) {
    const std::string name = file.ReadText(section, "ActiveControl", "");
    if (name.empty())
        return;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // The first child whose name matches case-insensitively and that is enabled and can take
        // focus gets it; otherwise focus is left as it is.
        if (sameName(control->objectName().toStdString(), name) &&
            control->focusPolicy() != Qt::NoFocus && control->isEnabled()) {
            control->setFocus();
            return;
        }
    }
}

// A maximized window's frame lies just outside the screen.
void TFormPlacement::placeMaximizedFrameOffScreen(QWidget& window) {
    const QMargins frame = frameMargins(window);
    // This runs after every restore and replaces the last two MinMaxPos values that were read from
    // the file; an 8-pixel left frame gives -8.
    minMax_[2] = -frame.left();
    minMax_[3] = -frame.bottom();
}

void TFormPlacement::centreOnFirstShow(QWidget& window) {
    const QWidget* main = MainForm();
    // There is no centring when there is no main window or this window is the main one.
    if (main == nullptr || main == &window)
        return;
    const QRect over = outerRect(*main);
    const auto centred = [over](const QSize& own) {
        return QRect(QPoint(centredStart(over.left(), over.width(), own.width()),
                            centredStart(over.top(), over.height(), own.height())),
                     own);
    };
    applyOuterRect(window, centred, false);
}

bool TFormPlacement::isMainForm(const QWidget& window) const {
    const QWidget* main = MainForm();
    // With no main window installed, every window counts as main.
    return main == nullptr || main == &window;
}

}  // namespace settings
