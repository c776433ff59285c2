#include "assistant/notices.h"

// The operating instructions come with the styled message box.
void OnHelpClicked() {}
