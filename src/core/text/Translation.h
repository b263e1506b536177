#pragma once

#include <initializer_list>
#include <string>

namespace velmora {

// The texts a user reads pass through the translation the program installed: the window
// program installs one for the language chosen in its options. Without one — the command line,
// whose output scripts read, and the tests — every text stays as written, in Russian.
//
// A text is marked where it is written, Tr("Context", "Текст"), with a literal context and
// text, so that the translation tools find it; the context names the part of the program the
// text belongs to. Texts a file or the library holds (kind, group and parameter names, file
// keys) are never marked.
using TranslateFunction = std::string (*)(const char *context, const char *text);

// Installs the translation; nullptr removes it.
void InstallTranslation(TranslateFunction translate);

std::string Tr(const char *context, const char *text);

// A message with values, written WithValues(Tr("Context", "… %1 …"), {values}): the
// translated text with %1 to %9 replaced by the values in order, so that a translation may put
// them where its language wants them (the translation tools read a call only while all its
// arguments are literals, so the values come outside it). A % not followed by a digit of a
// value stays as it is, and a value is not read again.
std::string WithValues(const std::string &format, std::initializer_list<std::string> values);

// Marks a text in a table of texts (a menu's captions) for the translation tools without
// translating it there: the code that shows it passes it through Tr with the same context.
constexpr const char *TrNoop(const char * /*context*/, const char *text)
{
    return text;
}

} // namespace velmora
