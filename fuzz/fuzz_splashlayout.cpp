// splashscreen.xml: the splash's size and text lines, then their place on a screen.
#include "fuzzsupport.h"

#include "splashlayout_p.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ZrPrivate::SplashLayout layout;
    if (ZrPrivate::parseSplashLayout(Fuzz::text(data, size), layout)) {
        for (double zoom : {1.0, 1.5, 3.0})
            (void)ZrPrivate::splashGeometry(layout, QRect(0, 0, 1920, 1080), zoom);
        (void)ZrPrivate::splashGeometry(layout, QRect(-1280, 200, 1280, 1024), 1.25);
    }
    return 0;
}
