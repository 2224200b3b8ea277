// PreprocessScript: the main script's switches, global declarations and prepared event texts.
#include "frontend/scripting/main_script_preprocess.h"

#include "frontend/config/front_end_config.h"
#include "frontend/scripting/scripting_services.h"
#include "platform/win/message_box.h"

// Cuts the main script into sections and turns its event sections into texts that reach global
// variables by number. PreprocessScript sets four switches, then reads the declarations and the
// common functions, and only then builds the event texts, since each of them needs both.
// FindScriptSection does the cutting, ReadGlobalDeclarations collects the names and
// RewriteGlobalVariables replaces them with store and get calls. The results stay in two globals,
// where a section absent from the script leaves its earlier value in place.
MainScriptSectionTexts MainScriptSections;
MainScriptPrepared MainScriptPreparedTexts;

namespace {

constexpr std::string_view kWhite = " \t\r\n\v\f";

void DeclarationMessage(const std::string& text) { ombrix::win::ShowMessageBox("", text); }

// Reads one kind's declarations; false after showing the error.
bool ReadKind(const std::string& body, std::string_view keyword, const char* kindName,
              std::vector<std::string>& names) {
  // In "integer G_A;" the keyword is at 0, so the name starts at 8 and ends before the ';' at 11.
  const size_t skip = keyword.size() + 1;  // the keyword and one separator
  size_t from = 0;
  for (;;) {
    const size_t start = body.find(keyword, from);
    if (start == std::string::npos) return true;
    const size_t nameStart = start + skip;
    // A keyword at the very end of the body puts nameStart one past its size; that is reported as
    // a missing ';' too.
    const size_t semicolon =
        nameStart <= body.size() ? body.find(';', nameStart) : std::string::npos;
    if (semicolon == std::string::npos) {
      DeclarationMessage("Missing ';' at the end of a global variable declaration");
      return false;
    }
    std::string name = body.substr(nameStart, semicolon - nameStart);
    const size_t first = name.find_first_not_of(kWhite);
    name = first == std::string::npos
               ? std::string()
               : name.substr(first, name.find_last_not_of(kWhite) - first + 1);
    if (name.find("G_") == std::string::npos) {
      DeclarationMessage("Invalid declaration for " + name + ". 'G_' prefix missing.");
      return false;
    }
    // Tested before adding, so 255 names fit, with indexes 0 to 254, and the next one is refused.
    if (names.size() >= kMaxGlobalVariablesPerKind) {
      DeclarationMessage(std::string("Max ") + kindName + " global variable definition reached.");
      return false;
    }
    names.push_back(std::move(name));
    // nameStart lies beyond the keyword just found, so each round moves forward and the loop ends.
    from = nameStart;
  }
}

// Replaces every occurrence of `what` by `with`, left to right.
void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // `what` must not be empty, or the search would never advance; names accepted by ReadKind
  // contain "G_" and so meet this.
  size_t at = text.find(what);
  if (at == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  while (at != std::string::npos) {
    out.append(text, from, at - from);
    out.append(with);
    // The search goes on in the source text, behind the match, so inserted text is never searched
    // again in the same call.
    from = at + what.size();
    at = text.find(what, from);
  }
  out.append(text, from, std::string::npos);
  text = std::move(out);
}

void RewriteKind(std::string& text, const std::vector<std::string>& names, const char* store,
                 const char* get) {
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string index = std::to_string(i);
    // Stores go first: for variable 0, "G_X=5" becomes "StoreIntVar 0,5" and a remaining "G_X"
    // becomes "GetIntVar(0)". In the reverse order the assignment would turn into
    // "GetIntVar(0)=5".
    ReplaceAll(text, names[i] + "=", std::string(store) + " " + index + ",");
    ReplaceAll(text, names[i], std::string(get) + "(" + index + ")");
  }
}

}  // namespace

bool FindScriptSection(std::string_view text, std::string_view header, std::string_view endMarker,
                       bool& hasEnd, std::string& body) {
  hasEnd = false;
  const size_t at = text.find(header);
  if (at == std::string_view::npos) return false;
  const size_t bodyStart = at + header.size();
  // The search starts behind the header, so an end marker that closes an earlier section is not
  // taken for this one.
  const size_t end = text.find(endMarker, bodyStart);
  if (end == std::string_view::npos) return true;
  hasEnd = true;
  body.assign(text.substr(bodyStart, end - bodyStart));
  return true;
}

std::string MissingEndMarkerText(std::string_view marker, std::string_view name) {
  std::string text = "showMessage \"Ombrix Script Error :end ";
  text += marker;
  text += " not found for ";
  text += name;
  text += "\r\n\"";
  return text;
}

bool ReadGlobalDeclarations(const std::string& body, GlobalDeclarations& lists) {
  lists = GlobalDeclarations{};
  // Each kind scans the whole body, so kinds may be mixed: "integer G_A; string G_B; integer G_C;"
  // makes G_C integer 1 and G_B string 0. The first error skips the remaining kinds, so one
  // message box appears at most.
  return ReadKind(body, "integer", "integer", lists.Integers) &&
         ReadKind(body, "string", "string", lists.Strings) &&
         ReadKind(body, "float", "float", lists.Floats);
}

void RewriteGlobalVariables(std::string& text, const GlobalDeclarations& lists) {
  RewriteKind(text, lists.Integers, "StoreIntVar", "GetIntVar");
  RewriteKind(text, lists.Strings, "StoreStringVar", "GetStringVar");
  RewriteKind(text, lists.Floats, "StoreFloatVar", "GetFloatVar");
}

void PreprocessScript(const std::string& scriptText) {
  auto& c = FrontEndConfig;
  // The marker must appear exactly, semicolon included; any other spelling gives "NO".
  auto flag = [&](const char* marker) {
    return scriptText.find(marker) != std::string::npos ? "YES" : "NO";
  };
  c.FRAMESCRIPT = flag("FRAMESCRIPT=YES;");
  c.CONTROLSCRIPT = flag("CONTROLSCRIPT=YES;");
  c.LAYERSCRIPT = flag("LAYERSCRIPT=YES;");
  c.INPUTSCRIPT = flag("INPUTSCRIPT=YES;");

  MainScriptPrepared& kept = MainScriptPreparedTexts;
  bool hasEnd = false;
  std::string body;
  if (FindScriptSection(scriptText, "OmbrixDef GlobalVariables", "end OmbrixDef", hasEnd, body)) {
    if (!hasEnd) {
      kept.GlobalVariables = MissingEndMarkerText("OmbrixDef", "GlobalVariables");
    } else {
      kept.GlobalVariables = body;
      // After a declaration error the switches are already set, but the common functions and event
      // texts keep what they held before the call.
      if (!ReadGlobalDeclarations(body, kept.Declarations)) return;
    }
  }
  if (FindScriptSection(scriptText, "OmbrixDef CommonFunctions", "end OmbrixDef", hasEnd, body))
    kept.Common = hasEnd ? body : MissingEndMarkerText("OmbrixDef", "CommonFunctions");

  MainScriptSectionTexts& s = MainScriptSections;
  const std::pair<const char*, std::string*> events[] = {
      {"OnInitConfig", &s.OnInitConfig},       {"OnInputTest", &s.OnInputTest},
      {"OnControlAction", &s.OnControlAction}, {"OnFrameDisplay", &s.OnFrameDisplay},
      {"OnLayerDisplay", &s.OnLayerDisplay},
  };
  for (const auto& [name, target] : events) {
    if (!FindScriptSection(scriptText, std::string("OmbrixEvent ") + name, "end OmbrixEvent",
                           hasEnd, body))
      continue;
    // The error text stands alone, without the common functions and without rewriting.
    if (!hasEnd) {
      *target = MissingEndMarkerText("OmbrixEvent", name);
      continue;
    }
    *target = kept.Common + "\r\n" + body;
    // Rewriting follows the joining, so the common functions' uses of global variables are
    // replaced as well, while kept.Common itself keeps the plain names for the next event.
    RewriteGlobalVariables(*target, kept.Declarations);
  }
}
