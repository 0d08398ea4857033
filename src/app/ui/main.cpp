// Start of the program: the application, its five windows, the message loop.
#include <QApplication>
#include <QSessionManager>

#include "app/ui/tform1.h"
#include "calculator/ui/tform11.h"
#include "cipher/ui/tform2.h"
#include "dates/ui/tform10.h"
#include "passwords/ui/tform12.h"
#include "platform/core/private_memory.h"
#include "platform/ui/app_setup.h"
#include "platform/ui/close_signals.h"
#include "platform/ui/path_bytes.h"
#include "platform/ui/qt_services.h"

int main(int argc, char* argv[]) {
    keepMemoryPrivate();  // before any password or text is in memory
    QApplication application(argc, argv);
    setupApplication(application);
    QtServices services;

    // Created in this order: TForm1, TForm2, TForm11, TForm10, TForm12.
    TForm1 form1(services);
    form1.create();
    // The arguments as the bytes they are (Qt has taken its own options out):
    // a name that is not UTF-8 still names its file.
    QStringList arguments;
    for (int index = 1; index < argc; ++index) {
        arguments << fromLocalPath(argv[index]);
    }
    form1.setCommandLineArguments(arguments);
    TForm2 form2(services, *form1.mo, &form1);
    form2.create();
    TForm11 form11(services, &form1);
    form11.create();
    TForm10 form10(services, &form1);
    form10.create();
    TForm12 form12(services, &form1);
    form12.create();
    form1.setToolWindows(&form2, &form11, &form10, &form12);

    // The desktop ending the session, the terminal closing and Ctrl+C run
    // the normal close; the session manager's request to save is met at once.
    CloseSignals closeSignals;
    QObject::connect(&closeSignals, &CloseSignals::closeRequested, &form1, [&] {
        if (!form1.closeForSignal()) {
            closeSignals.closeRefused();
        }
    });
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &form1,
                     [&form1](QSessionManager&) { form1.commitSession(); });

    // Closing the main window, the only one left visible, ends the loop.
    form1.show();
    const int result = QApplication::exec();

    form1.destroyForm();
    form2.destroyForm();
    form11.destroyForm();
    form10.destroyForm();
    form12.destroyForm();
    return result;
}
