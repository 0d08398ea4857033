/*
 * Function-local statics keep argc and argv alive as long as the QApplication, which is built and
 * set up once and never deleted.
 */
#include "test_application.h"

#include <QApplication>

#include "platform/ui/app_setup.h"

QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "scrivane-test";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        auto* app = new QApplication(argc, argv);
        setupApplication(*app);
        return app;
    }();
    return *application;
}
