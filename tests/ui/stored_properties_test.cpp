// Every window's stored-property declaration names a control and a property
// it has: a line that resolves to nothing would silently store nothing.
#include <gtest/gtest.h>

#include "app/ui/tform1.h"
#include "calculator/ui/tform11.h"
#include "cipher/ui/tform2.h"
#include "dates/ui/tform10.h"
#include "fake_services.h"
#include "passwords/ui/tform12.h"
#include "text/ui/text_area.h"

namespace {

// Each window is created as the program builds it, parented to the first one; TForm2 also takes
// the main window's text area.
TEST(StoredProperties, EveryWindowsListNamesItsControls) {
    FakeServices services;
    TForm1 form1(services);
    form1.create();
    TForm2 form2(services, *form1.mo, &form1);
    form2.create();
    TForm11 form11(services, &form1);
    form11.create();
    TForm10 form10(services, &form1);
    form10.create();
    TForm12 form12(services, &form1);
    form12.create();
    // The window name labels each failure; each storage is bound by reference to its form's
    // member.
    const struct {
        const char* window;
        const settings::TFormStorage& storage;
    } windows[] = {{"TForm1", form1.FormStorage1},
                   {"TForm2", form2.FormStorage1},
                   {"TForm11", form11.FormStorage1},
                   {"TForm10", form10.FormStorage1},
                   {"TForm12", form12.FormStorage1}};
    for (const auto& w : windows) {
        // An empty list would pass the check below trivially, so each window must declare at least
        // one property.
        EXPECT_FALSE(w.storage.StoredProps.isEmpty()) << w.window;
        // Comparing with an empty vector makes a failure print the unresolved entries themselves.
        EXPECT_EQ(w.storage.UnresolvedProps(), std::vector<std::string>{}) << w.window;
    }
}

}  // namespace
