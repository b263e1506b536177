#pragma once

namespace velmora {

class GuiProgram;
class SchemeFrame;

// The printing commands of the File menu, on the active scheme window.
//
// Page setup: the dialog on the program's settings, then the page size at the new scales; the
// scheme windows draw their page lines again.
void EditPageSetup(GuiProgram &program, SchemeFrame &frame);
// The preview of the active scheme's pages.
void PreviewPrint(GuiProgram &program, SchemeFrame &frame);
// The print dialog with the page ranges all, the page under the insertion point (offered
// while it lies on a page) and from–to, then the chosen pages on the chosen printer or file.
void PrintActiveScheme(GuiProgram &program, SchemeFrame &frame);

} // namespace velmora
