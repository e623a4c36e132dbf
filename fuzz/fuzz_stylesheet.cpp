// Style-sheet scaling: every number between "{{" and "}}" times the screen factor.
// The first byte picks the factor.
#include "fuzzsupport.h"
#include "stylesheetcomposer_p.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const double scales[] = {1.0, 1.25, 1.5, 2.0, 0.0, -1.0, 1e300, 3.0e-320};
    const double scale = scales[data[0] % (sizeof scales / sizeof *scales)];
    (void)ZrPrivate::scaleStyleSheet(Fuzz::text(data + 1, size - 1), scale);
    return 0;
}
