// The update server's answer, as the checker receives it.
#include "fuzzsupport.h"
#include "updateprotocol_p.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ZrPrivate::Update::Answer answer = ZrPrivate::Update::parseAnswer(Fuzz::bytes(data, size));
    (void)answer.downloadUrl.size();
    return 0;
}
