// The main script "Ombrix.vbs" cut into prepared event texts, and the global-variable
// declarations and rewriting shared with the plug-in scripts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kMaxGlobalVariablesPerKind = 255;

// Declared global variable names by kind, in declaration order; the n-th name of a kind is
// the script object's variable n of that kind.
struct GlobalDeclarations {
  std::vector<std::string> Integers, Strings, Floats;
};

// The body of the section `header` in `text`: the text after the first occurrence of the
// header up to the first `endMarker` after it. Found: true and `hasEnd` tells whether the
// end marker followed (`body` is set only then). Exact, case-sensitive search.
bool FindScriptSection(std::string_view text, std::string_view header, std::string_view endMarker,
                       bool& hasEnd, std::string& body);

// The never-running text a section gets when its end marker is missing:
// showMessage "Ombrix Script Error :end <marker> not found for <name>\r\n".
std::string MissingEndMarkerText(std::string_view marker, std::string_view name);

// Empties `lists` and reads the integer, string and float declarations of a GlobalVariables
// body into them. On a declaration error shows its message box and returns false (the lists
// then hold the names read before it).
bool ReadGlobalDeclarations(const std::string& body, GlobalDeclarations& lists);

// Replaces, name by name in list order, "NAME=" by "StoreIntVar i," and then every other
// "NAME" by "GetIntVar(i)" (and the String and Float forms). Plain, case-sensitive.
void RewriteGlobalVariables(std::string& text, const GlobalDeclarations& lists);

// What PreprocessScript keeps besides MainScriptSections.
struct MainScriptPrepared {
  std::string GlobalVariables;  // never run
  std::string Common;           // in front of every event text
  GlobalDeclarations Declarations;
};
extern MainScriptPrepared MainScriptPreparedTexts;
