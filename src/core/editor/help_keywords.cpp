// The words of the language whose help is the environment help.
#include "core/editor/help_commands.h"

#include <algorithm>
#include <iterator>

namespace tn {

namespace {

constexpr std::string_view kKeywords[] = {
    "#define", "#elif", "#else", "#endif", "#if", "#ifdef", "#ifndef", "#include", "#pragma",
    "#undef", "MSDOS", "M_I286", "M_I386", "M_I8086", "M_I86", "M_I86mM", "_CHAR_UNSIGNED",
    "_DLL", "_FAST", "_MSC_VER", "_MSDOS", "_M_I286", "_M_I386", "_M_I8086", "_M_I86",
    "_M_I86mM", "_PCODE", "_QC", "_WINDLL", "_WINDOWS", "__DATE__", "__FILE__", "__LINE__",
    "__STDC__", "__TIMESTAMP__", "__TIME__", "__asm", "__based", "__cdecl", "__cplusplus",
    "__emit", "__export", "__far", "__fastcall", "__fortran", "__huge", "__inline",
    "__interrupt", "__loadds", "__near", "__pascal", "__saveregs", "__segment", "__segname",
    "__self", "__stdcall", "__syscall", "_setargv", "_setenvp", "_set_new_handler", "argc",
    "argv", "auto", "break", "case", "char", "class", "const", "continue", "default", "delete",
    "do", "double", "else", "enum", "envp", "extern", "float", "for", "friend", "goto", "if",
    "inline", "int", "long", "main", "new", "operator", "private", "protected", "public",
    "register", "return", "short", "signed", "sizeof", "static", "struct", "switch", "this",
    "typedef", "union", "unsigned", "virtual", "void", "volatile", "while",
};

} // namespace

bool IsHelpKeyword(std::string_view word) {
    return std::find(std::begin(kKeywords), std::end(kKeywords), word) != std::end(kKeywords);
}

} // namespace tn
