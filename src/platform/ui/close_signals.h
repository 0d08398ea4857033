#pragma once
// SIGTERM (the desktop ending the session), SIGHUP (the terminal gone) and
// SIGINT (Ctrl+C) ask for the program's normal close instead of ending it
// at once; a second one while that close runs ends the program at once.
#include <QObject>

class QSocketNotifier;

class CloseSignals : public QObject {
    Q_OBJECT
  public:
    // Installs the handlers; one instance per process.
    explicit CloseSignals(QObject* parent = nullptr);
    ~CloseSignals() override;
    CloseSignals(const CloseSignals&) = delete;
    CloseSignals& operator=(const CloseSignals&) = delete;

    // The close asked for was refused (the user kept the window): the next
    // signal asks again instead of ending the program.
    void closeRefused();

  signals:
    // On the user-interface thread, once per signal that asks for a close.
    void closeRequested();

  private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};
