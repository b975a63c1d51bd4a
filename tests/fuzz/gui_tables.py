"""The GUI rows and words a GUI fuzz program is made of, read from the files that the interpreter
is built from: the statement table, the GUI rows of the function table and the query table, each
row with its source form in its comment ("listbox add a1$, a2$"), and the option words that the
library's operations look for. A new row or word is fuzzed as soon as it is in these files."""
import re
from dataclasses import dataclass

from fuzz_runs import ROOT

STATEMENTS = ROOT / "src/gui/api/gui_statements.def"
FUNCTIONS = ROOT / "src/builtins/function_kinds.def"
QUERIES = ROOT / "src/gui/api/gui_queries.def"
LIBRARY = ROOT / "src/gui"
GOLDEN = ROOT / "tests/programs/gui"

STATEMENT_ROW = re.compile(r'^VEK_GUI_STATEMENT\((\w+), (\w+), (yes|no), "([ns]*)", .*, (\w+)\)\s*//\s*(.+)$')
FUNCTION_ROW = re.compile(r"^VEK_GUI_FUNCTION\(\d+, (\w+), '([ns])', (\w+), (yes|no), \"([ns]*)\", .*, (\w+)\)\s*//\s*(.+)$")
QUERY_ROW = re.compile(r"^VEK_GUI_QUERY\((\w+), .*\)\s*//\s*(.+)$")
ARGUMENT = re.compile(r"\ba(\d+)(\$?)")
# Words in the library's sources that an option text may hold: "Not-Zoomable", "autocomplete-start",
# "Vertical Position". Messages and other texts caught with them only make more texts to try.
LIBRARY_WORD = re.compile(r'"([A-Za-z][A-Za-z0-9 _:,.-]{0,40})"')
STRING_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')

# Where programs are written as users write them: the places of their literal arguments are kept.
USAGE = [(GOLDEN, "*.vek"), (ROOT / "examples", "*.vek"), (ROOT / "docs", "*.md")]
# A text is a literal or an expression with a string variable or function in it; a number is neither.
TEXT_ARGUMENT = r'("(?:[^"\\\n]|\\.)*"|[^,"]*\$[^,"]*?)'
NUMBER_ARGUMENT = r'([^,"$]+?)'
NUMBER_LITERAL = re.compile(r"-?\d+(?:\.\d+)?(?:e[-+]?\d+)?$")


@dataclass(frozen=True)
class Row:
    name: str  # the wrapper's name, or the query's
    syntax: str  # the source form, with a1 ... an for the arguments ("$" marks a text)
    arguments: str  # the kinds of the arguments in written order: "n" a number, "s" a text
    result: str  # "" for a statement, else the kind of the function's value
    mode: str  # LIBRARY, BRIDGE or NOT_IMPLEMENTED

    @property
    def keywords(self):
        """The words before the first argument: ["listbox", "add"]."""
        head = ARGUMENT.split(self.syntax, maxsplit=1)[0]
        return re.findall(r"[a-z]+\$?", head)

    @property
    def family(self):
        """The first keyword, which names the kind of object the row works on."""
        return self.keywords[0]


def _checked(row, path):
    """ROW, once its source form shows the arguments the row declares, in their order."""
    shown = ARGUMENT.findall(row.syntax)
    kinds = "".join("s" if dollar else "n" for _, dollar in shown)
    numbers = [int(number) for number, _ in shown]
    if kinds != row.arguments or numbers != list(range(1, len(shown) + 1)):
        raise SystemExit(f"{path.name}: the comment of {row.name} shows the arguments {kinds!r} "
                         f"numbered {numbers}, the row has {row.arguments!r}")
    return row


def rows():
    """Every GUI statement, function and query that a program can write, in table order."""
    found = []
    for line in STATEMENTS.read_text().splitlines():
        if match := STATEMENT_ROW.match(line):
            _, wrapper, _, arguments, mode, syntax = match.groups()
            found.append(_checked(Row(wrapper, syntax.strip(), arguments, "", mode), STATEMENTS))
    for line in FUNCTIONS.read_text().splitlines():
        if match := FUNCTION_ROW.match(line):
            _, result, wrapper, _, arguments, mode, syntax = match.groups()
            found.append(_checked(Row(wrapper, syntax.strip(), arguments, result, mode), FUNCTIONS))
    for line in QUERIES.read_text().splitlines():
        if match := QUERY_ROW.match(line):
            query, syntax = match.groups()
            found.append(_checked(Row(query, syntax.strip(), "", "n", "LIBRARY"), QUERIES))
    if not found:
        raise SystemExit(f"no GUI rows found in {STATEMENTS}, {FUNCTIONS} and {QUERIES}")
    return found


def option_words():
    """The words that the library's sources hold in quotes, sorted."""
    words = set()
    for path in LIBRARY.rglob("*.cpp"):
        words.update(LIBRARY_WORD.findall(path.read_text(errors="replace")))
    return sorted(words)


def golden_texts():
    """The string literals of the GUI golden programs, as written there (escapes and all): the
    fonts, colours, dates, shortcuts and option texts that real programs use."""
    texts = set()
    for path in sorted(GOLDEN.rglob("*.vek")):
        for line in path.read_text(errors="replace").splitlines():
            code = line.split("// expect", 1)[0]
            texts.update(text for text in STRING_LITERAL.findall(code) if len(text) <= 80)
    return sorted(texts)


def media_files():
    """The images and sounds beside the GUI golden programs, for the statements that load files."""
    return sorted(path for path in GOLDEN.rglob("*") if path.suffix in (".png", ".svg", ".wav"))



def _usage_pattern(row):
    """A pattern of ROW as programs write it, each argument a group."""
    pattern = r"(?<![\w$])"
    place = 0
    for match in ARGUMENT.finditer(row.syntax):
        pattern += _written(row.syntax[place:match.start()])
        pattern += TEXT_ARGUMENT if match.group(2) else NUMBER_ARGUMENT
        place = match.end()
    pattern += _written(row.syntax[place:])
    return re.compile(pattern + r"\s*(?:$|//|\))")


def _written(literal):
    """A pattern of LITERAL, the words and signs between two arguments of a source form: any
    blanks around them, and "to" also written as a comma."""
    pieces = []
    for token in re.findall(r"\bto\b|[a-z]+\$?|\S", literal):
        if token == "to":
            pieces.append(r"\s*(?:to|,)\s*")
        elif token == ",":
            pieces.append(r"\s*,\s*")
        else:
            pieces.append(re.escape(token) + r"\s*")
    return "".join(pieces)


def arguments_in_use(all_rows):
    """The literal arguments that the golden programs, the examples and the documentation give each
    row: {(row name, argument number from 0): [the texts as written, the numbers]}."""
    patterns = [(row, _usage_pattern(row)) for row in all_rows if row.arguments]
    found = {}
    for directory, glob in USAGE:
        for path in sorted(directory.rglob(glob)):
            for line in path.read_text(errors="replace").splitlines():
                for row, pattern in patterns:
                    for match in pattern.finditer(line.strip()):
                        for i, (kind, value) in enumerate(zip(row.arguments, match.groups())):
                            value = value.strip()
                            literal = value.startswith('"') if kind == "s" else NUMBER_LITERAL.match(value)
                            if literal:
                                found.setdefault((row.name, i), set()).add(value)
    return {place: sorted(values) for place, values in found.items()}
