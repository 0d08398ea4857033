#pragma once
// Base of every window: the create / show / close-query / hide / destroy
// handlers in the desktop's order, the hooks a settings store plugs into,
// modal results, and the one place where a failing handler is caught and
// shown in the general error box.
#include <QDialog>
#include <functional>

class Services;
class Form;

// What a settings store needs to know of a window's life.
class FormHooks {
  public:
    virtual ~FormHooks() = default;
    virtual void beforeShow(Form&) {}         // before FormShow, at every show
    virtual void afterCloseGranted(Form&) {}  // after FormCloseQuery said yes
    virtual void beforeDestroy(Form&) {}      // at the end of the run, before FormDestroy
};

class Form : public QDialog {
    Q_OBJECT
  public:
    enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

    Form(Services& services, QWidget* parent = nullptr);

    Services& services() const { return services_; }
    void setHooks(FormHooks* hooks) { hooks_ = hooks; }

    // Shows the window modally; returns its modal result.
    int ShowModal();
    // A non-zero result closes the window, through its close request, once
    // the running handler returns.
    void setModalResult(int result);
    int modalResult() const { return modalResult_; }

    // Runs FormCreate once (call right after construction).
    void create();
    // Hides (FormHide) and runs the destroy hooks, then FormDestroy; for the
    // end of the run.
    void destroyForm();

    // Runs a handler; an exception ends it and is shown in the general error
    // box, and the program goes on.
    void guard(const std::function<void()>& handler);

    // The dialog's own endings (accept, reject, done) are close requests.
    void reject() override;
    void done(int result) override;

    // Connects a signal (a button's clicked, a menu action's triggered) to a
    // handler run through guard; the signal's arguments are dropped.
    template <typename Sender, typename Signal, typename Handler>
    QMetaObject::Connection connectHandler(Sender* sender, Signal signal, Handler handler) {
        return connect(sender, signal, this, [this, handler]() { guard(handler); });
    }

    // With key preview on, FormKeyDown sees every key pressed in the window
    // before the control that has the focus does, and never swallows it.
    void setKeyPreview(bool on);
    bool keyPreview() const { return keyPreview_; }

  protected:
    virtual void FormCreate() {}
    virtual void FormShow() {}
    virtual void FormCloseQuery(bool& canClose) { (void)canClose; }
    virtual void FormHide() {}
    virtual void FormDestroy() {}
    // Keys that reach the window, or every key of the window with key
    // preview; run through guard.
    virtual void FormKeyDown(QKeyEvent* event) { (void)event; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;  // Escape and Enter press nothing

  private:
    Services& services_;
    FormHooks* hooks_ = nullptr;
    int modalResult_ = mrNone;
    bool created_ = false;
    bool destroyed_ = false;
    bool closePending_ = false;
    bool closing_ = false;
    bool keyPreview_ = false;
    // The key press FormKeyDown saw first, until its key is released.
    const QEvent* previewed_ = nullptr;

    void closeForModalResult();
    void prepareButtons();
};
