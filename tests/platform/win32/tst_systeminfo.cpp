#include "systeminfo_p.h"
#include "testrunner.h"
#include "testsupport.h"

using namespace ZrPrivate::Win32;

TEST_CASE("the language identifier is the user's locale with a known primary language")
{
    const unsigned short langId = userDefaultLangId();
    CHECK((langId & 0x3ff) != 0);
    CHECK_EQ(langId, LANGIDFROMLCID(GetUserDefaultLCID()));
}

TEST_CASE("the double-click time is the system's")
{
    const unsigned int original = doubleClickTime();
    CHECK(original > 0);
    if (!Win32Test::underWine())
        return; // changing it would change the user's setting
    REQUIRE(SetDoubleClickTime(730));
    CHECK_EQ(doubleClickTime(), 730u);
    SetDoubleClickTime(original);
    CHECK_EQ(doubleClickTime(), original);
}
