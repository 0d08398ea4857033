#pragma once
// TFormPlacement: a window's settings store for its position and state.
// Installed on a Form, it restores at every show (before FormShow) and saves
// at every granted close (after FormCloseQuery), and once more at the end of
// the run if the window was shown and has not saved since. All windows share
// one settings file, one section each, named after the window's class.
// A save writes, in this order: FormVersion, then with fpState or fpPosition
// Flags, ShowCmd (1 normal, 2 minimized, 3 maximized), PixelsPerInch,
// MinMaxPos(WxH), MinMaxPos, NormPos(WxH), NormPos (the outer rectangle as
// left,top,right,bottom), Visible ("1" only from the end of the run), then
// whatever a derived store keeps. A position is restored only when the
// pixels per inch match; a fixed-size window gets its position only.
#include <QPointer>
#include <QString>
#include <functional>
#include <string>

#include "platform/ui/form.h"
#include "settings/core/placement_text.h"

class QWidget;

namespace settings {

class SettingsFile;
class Component;

class TFormPlacement : public FormHooks {
  public:
    enum TPlacementOption { fpState = 1, fpPosition = 2, fpActiveControl = 4 };

    TFormPlacement();
    ~TFormPlacement() override;
    TFormPlacement(const TFormPlacement&) = delete;
    TFormPlacement& operator=(const TFormPlacement&) = delete;

    bool Active = true;
    QString IniFileName;  // empty: the program's settings path
    QString IniSection;   // empty: the window's class name
    int Options = fpState | fpPosition;
    int Version = 0;
    // A dialog set to appear centred over the main window: so it does at its
    // first show of the run, over whatever position was restored.
    bool CentreOverMainForm = false;
    std::function<void()> OnSavePlacement;
    std::function<void()> OnRestorePlacement;

    // Hooks the store into the window's show, close and destroy.
    void Install(Form& form);
    Form* form() const { return form_.data(); }

    bool Restored() const { return restored_; }
    bool Saved() const { return saved_; }
    bool Destroying() const { return destroying_; }

    void RestoreWindowSettings();
    // Throws SettingsWriteError ("Impossible d'écrire dans <path>") when the
    // file cannot be written; Saved then stays false.
    void SaveWindowSettings();
    void ReadWindowPlacement(QWidget& window, const SettingsFile& file, const std::string& section,
                             bool loadState, bool loadPosition);
    void WriteWindowPlacement(QWidget& window, SettingsFile& file, const std::string& section);

    std::string sectionName() const;
    QString settingsPath() const;

    // The program's main window: the first window still alive whose store
    // was installed and that has no parent.
    static QWidget* MainForm();

  protected:
    virtual void Installed() {}
    virtual void LoadStoredProperties(SettingsFile& file, const std::string& section);
    virtual void SaveStoredProperties(SettingsFile& file, const std::string& section);
    // The window as a component owning its stored components; none here.
    virtual Component* WindowComponent() { return nullptr; }
    // The installed window of that name (case-insensitive), for component
    // references across windows.
    static Component* FindWindowComponent(const std::string& name);

    void beforeShow(Form& form) override;
    void afterCloseGranted(Form& form) override;
    void beforeDestroy(Form& form) override;

  private:
    void restore(SettingsFile& file, const std::string& section);
    void readPosition(QWidget& window, const SettingsFile& file, const std::string& section);
    void readState(QWidget& window, const SettingsFile& file, const std::string& section);
    void restoreActiveControl(QWidget& window, const SettingsFile& file,
                              const std::string& section);
    void save(SettingsFile& file, const std::string& section);
    FourInts normalRectToWrite(QWidget& window, const SettingsFile& file,
                               const std::string& section, const std::string& suffix) const;
    void placeMaximizedFrameOffScreen(QWidget& window);
    void centreOnFirstShow(QWidget& window);
    bool isMainForm(const QWidget& window) const;

    QPointer<Form> form_;
    bool restored_ = false;
    bool saved_ = false;
    bool destroying_ = false;
    bool centred_ = false;
    int flags_ = 0;
    // Minimized x, y and maximized x, y; kept for the file, Qt places both.
    FourInts minMax_ = {-1, -1, -1, -1};
};

}  // namespace settings
