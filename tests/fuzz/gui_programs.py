"""Makes GUI fuzz programs from the rows of the GUI tables (gui_tables.py).

A program opens a window, then writes statements and function calls of rows chosen at random,
each argument drawn for its place in the row:
- A row that makes an object (one keyword, or a second keyword "open" or "image", a number among
  its arguments or three arguments or more, the last of them a text, and not a drawing) names
  the new object with its first text and its parent view with its last one. The new identifier is
  remembered under the row's first keyword ("listbox"), and for containers also the identifiers
  of the views they make (their own with "1" and "2" after it).
- Any other row of a keyword that makes objects names its object with its first text, from the
  identifiers made earlier under that keyword; drawing and layout rows name their view with their
  last text.
- The other texts are mostly what the golden programs, the examples and the documentation write
  in that place of that row (their identifiers replaced by the program's own), and as often as the
  program's wildness says anything else: option words from the library's sources, misspelled now
  and then, texts of the GUI golden programs, identifiers, long and non-UTF-8 texts, and the names
  of images and sounds that exist in the directory where the programs run.
- Numbers are mostly plain (small counts and positions, coordinates of a few hundred), and odd as
  often as the program's oddness says: negative, fractions, beyond the 32-bit range, 1e300, NaN
  and infinity.
Each program has its own share of odd numbers, of identifiers that name nothing and of other
texts, each of them none in half the programs, and stops early or late on a bad argument. The program ends with
a print of END_LINE, which must arrive unless the program stops with one of vek's own reports.
"""
import random

from gui_tables import ARGUMENT, arguments_in_use, golden_texts, media_files, option_words, rows

END_LINE = "guifuzz: the program ran to its end"
# Rows that wait for a person to answer a dialog or a menu: offscreen nobody ever does.
WAITING = {"createalert", "newalert", "getloadfilepanel", "getsavefilepanel", "getsavefilepanel2",
           "popupmenu", "printerconfig", "printer"}
# Rows that reach other processes; only fuzzed where a program sees no process but its own.
REACHING_OUT = {"threadkill"}
# Keywords whose rows name their view last, after the texts and options (draw text x, y, t$, v$),
# when their last argument is a text.
VIEW_LAST = {"draw", "layout"}
# Keywords of the rows that make views: their identifiers are parents for anything.
VIEW_MAKERS = {"window", "view", "boxview"}
# Keywords of the rows that make containers, whose views are named with a number after their own.
CONTAINERS = {"tabview", "splitview", "stackview"}
MAKER_SECOND_KEYWORDS = {"open", "image"}

# Set up at the top of every program, so that arguments can be long, non-UTF-8, NaN or infinite.
PRELUDE = [
    'fuzzlong$ = "0123456789abcdef"',
    "for fuzzi = 1 to 12",
    "    fuzzlong$ = fuzzlong$ + fuzzlong$",
    "next fuzzi",
    "fuzzhuge$ = fuzzlong$",
    "for fuzzi = 1 to 4",
    "    fuzzhuge$ = fuzzhuge$ + fuzzhuge$",
    "next fuzzi",
    'fuzzbytes$ = chr$(255) + chr$(254) + "x" + chr$(192) + chr$(128) + chr$(237) + chr$(160) + chr$(128) + chr$(244) + chr$(144)',
    "fuzznan = sqrt(-1)",
    "fuzzinf = 1e300 * 1e300",
]
FIRST_WINDOW = 'window open 100,100 to 499,399, "win0", "Fuzz"'
ODD_NUMBERS = ["-1", "-2", "-0.5", "0.5", "1.9", "-2147483648", "-2147483649", "2147483647", "2147483648",
               "4294967296", "1e9", "-1e9", "3e9", "1e18", "1e300", "-1e300", "1e-300", "99999", "-99999",
               "fuzznan", "fuzzinf", "-fuzzinf", "65536", "32767", "-32768"]
ODD_TEXTS = ['""', '" "', '"|"', '":"', '"a:b|c"', '"%s%n%d"', '"\\\\"', "fuzzlong$", "fuzzhuge$", "fuzzbytes$",
             'chr$(10)', 'chr$(9)', '"-"', '"0"', '"-1"', '"1e300"', '"nan"', 'fuzzbytes$ + fuzzlong$',
             '"," + fuzzbytes$ + ","', '"no/such/file.png"', '"Ä Ö Ü ß €"']


def quoted(text):
    """TEXT as a string literal of the language; TEXT holds no quote or line end."""
    return '"' + text + '"'


def misspelled(word, rng):
    """WORD changed the way a person mistypes it, or cut short."""
    if not word:
        return "x"
    i = rng.randrange(len(word))
    change = rng.randrange(6)
    if change == 0:
        return word[:i] + word[i + 1:]
    if change == 1:
        return word[:i] + word[i] + word[i:]
    if change == 2 and len(word) > 1:
        j = min(i + 1, len(word) - 1)
        return word[:i] + word[j] + word[i] + word[j + 1:]
    if change == 3:
        return word.swapcase()
    if change == 4:
        return word[:max(1, len(word) // 2)]
    return word + rng.choice("xs-1 ")


class Material:
    """What every program draws from: the rows, the option words and texts, the media files."""

    def __init__(self, sandboxed):
        left_out = WAITING | (set() if sandboxed else REACHING_OUT)
        self.rows = [row for row in rows() if row.name not in left_out and row.mode != "NOT_IMPLEMENTED"]
        self.words = option_words()
        self.texts = golden_texts()
        self.in_use = arguments_in_use(self.rows)
        self.makers = [row for row in self.rows if makes_object(row)]
        maker_families = {row.family for row in self.makers}
        self.maker_families = maker_families
        self.roles = {row.name: roles(row, maker_families) for row in self.rows}
        # The identifiers that the programs in use give their objects: in a text of another row
        # ("Main" in menu set "File", 1, "Main") one of the fuzzed program's own stands for them.
        self.identifiers = {text for row in self.rows for i, role in enumerate(self.roles[row.name])
                            if role in ("new", "view", "object") for text in self.in_use.get((row.name, i), [])}
        self.media_paths = media_files()
        self.files = [path.name for path in self.media_paths]


def roles(row, maker_families):
    """What each argument of ROW is, in written order: "coordinate" (of the corners that a "to"
    joins) or "number"; "new" (the identifier of the object the row makes), "view" (a parent or
    the view drawn into), "object" (the identifier of what the row works on) or "text"."""
    texts = [i for i, kind in enumerate(row.arguments) if kind == "s"]
    maker = makes_object(row)
    found = []
    for i, kind in enumerate(row.arguments):
        if kind == "n":
            found.append("coordinate" if " to " in row.syntax and i < 4 else "number")
        elif maker:
            found.append("new" if i == texts[0] else "view" if i == texts[-1] else "text")
        elif row.family in VIEW_LAST:
            found.append("view" if i == texts[-1] and row.arguments.endswith("s") else "text")
        elif row.family in maker_families and i == texts[0]:
            found.append("object")
        else:
            found.append("text")
    return found


def makes_object(row):
    """Whether ROW makes an object (see the top of this file)."""
    keywords = row.keywords
    if row.family in VIEW_LAST or row.arguments.count("s") < 1 or not row.arguments.endswith("s"):
        return False
    if len(keywords) == 2 and keywords[1] not in MAKER_SECOND_KEYWORDS:
        return False
    return len(keywords) <= 2 and (len(row.arguments) >= 3 or "n" in row.arguments)


class Program:
    """One program being written: its lines and the identifiers it has made so far."""

    def __init__(self, material, rng):
        self.material = material
        self.rng = rng
        # Each kind of oddness is left out of half the programs, so that some get far with odd
        # numbers alone, others with odd texts, and one in eight with sound arguments only.
        def share(choices):
            return 0.0 if rng.random() < 0.5 else rng.choice(choices)
        self.odd_share = share([0.02, 0.08, 0.25])
        self.bad_share = share([0.005, 0.02, 0.1])
        self.wild_share = share([0.02, 0.1, 0.3])
        self.made = {"window": ["win0"]}  # keyword: identifiers
        self.views = ["win0"]
        self.derived = []
        self.count = 0
        self.lines = PRELUDE + [FIRST_WINDOW]

    def number(self, coordinate, in_use):
        rng = self.rng
        if rng.random() < self.odd_share:
            return rng.choice(ODD_NUMBERS)
        if in_use and rng.random() < 0.5:
            return rng.choice(in_use)
        if coordinate:
            return str(rng.randrange(0, 420))
        return str(rng.choice([0, 1, 1, 2, 2, 3, 4, 5, 10, 100, 255, rng.randrange(-2, 40)]))

    def fresh_identifier(self, family):
        self.count += 1
        if self.count > 1 and self.rng.random() < 0.05:
            return quoted(self.any_identifier())  # the name of an object that exists already
        return quoted(f"{family.rstrip('$')}{self.count}")

    def any_identifier(self):
        return self.rng.choice([name for names in self.made.values() for name in names])

    def bad_identifier(self):
        rng = self.rng
        return quoted(rng.choice(["", "nothing", misspelled(self.any_identifier(), rng),
                                  self.any_identifier().upper(), self.any_identifier() + "9"]))

    def identifier(self, family):
        """An identifier for an object of FAMILY: mostly one made under it, else any."""
        rng = self.rng
        if rng.random() < self.bad_share:
            return self.bad_identifier()
        made = self.made.get(family)
        if not made:
            return self.view()
        return quoted(rng.choice(made) if rng.random() < 0.95 else self.any_identifier())

    def view(self):
        rng = self.rng
        if rng.random() < self.bad_share:
            return self.bad_identifier()
        if self.derived and rng.random() < 0.1:
            return quoted(rng.choice(self.derived))
        return quoted(rng.choice(self.views) if rng.random() < 0.95 else self.any_identifier())

    def text(self, in_use):
        rng = self.rng
        material = self.material
        if in_use and rng.random() > self.wild_share:
            text = rng.choice(in_use)
            return self.view() if text in material.identifiers else text
        pick = rng.random()
        if pick < self.odd_share + 0.05:
            return rng.choice(ODD_TEXTS)
        if pick < 0.45:
            word = rng.choice(material.words)
            return quoted(misspelled(word, rng) if rng.random() < 0.1 else word)
        if pick < 0.75:
            return quoted(rng.choice(material.texts))
        if pick < 0.8:
            return quoted(rng.choice(material.files))
        if pick < 0.9:
            return quoted(self.any_identifier())
        # Several option words in one text: the operations find each anywhere in it.
        return quoted(", ".join(rng.sample(material.words, 2)))

    def arguments(self, row):
        """The argument expressions of ROW, in written order."""
        values = []
        made = None
        for i, role in enumerate(self.material.roles[row.name]):
            in_use = self.material.in_use.get((row.name, i))
            if role in ("coordinate", "number"):
                values.append(self.number(role == "coordinate", in_use))
            elif role == "new":
                values.append(self.fresh_identifier(row.family))
                made = values[-1]
            elif role == "view":
                values.append(self.view())
            elif role == "object":
                values.append(self.identifier(row.family))
            else:
                values.append(self.text(in_use))
        # Known by name from the next statement on: its own parent is none of its views.
        if made and made.startswith('"'):
            self.remember(row.family, made[1:-1])
        return values

    def remember(self, family, name):
        self.made.setdefault(family, []).append(name)
        if family in VIEW_MAKERS:
            self.views.append(name)
        if family in CONTAINERS:
            self.derived += [name + "1", name + "2"]

    def statement(self, row):
        values = iter(self.arguments(row))
        # A "to" between corners may also be written as a comma.
        syntax = row.syntax if self.rng.random() < 0.8 else row.syntax.replace(" to ", ", ")
        code = ARGUMENT.sub(lambda _: next(values), syntax)
        return f"print {code}" if row.result else code

    def row(self):
        """Mostly a row that makes something or works on what was made, now and then any."""
        rng = self.rng
        rows = self.material.rows
        pick = rng.random()
        if pick < 0.25:
            rows = self.material.makers
        elif pick < 0.95:
            rows = [row for row in rows if not makes_object(row)
                    and (row.family in self.made or row.family not in self.material.maker_families)]
        return rng.choice(rows)

    def add(self, count):
        for _ in range(count):
            self.lines.append(self.statement(self.row()))


def program(material, seed, index):
    """The text of program INDEX of the run with SEED: the same for the same material."""
    rng = random.Random(f"{seed}:{index}")
    made = Program(material, rng)
    made.add(rng.randint(5, 60))
    return "\n".join([f"// GUI fuzz program {index} of seed {seed}"] + made.lines + [f'print "{END_LINE}"']) + "\n"
