#include "ZORKeySetZORSiMuStUpDocument.h"

// Out of line, so that the library exports it.
ZORKeySetZORSiMuStUpDocument& ZORKeySetZORSiMuStUpDocument::operator=(
    const ZORKeySetZORSiMuStUpDocument&) = default;
