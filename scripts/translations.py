#!/usr/bin/env python3
"""Keeps the translations in translations/*.ts in step with the program's texts.

  translations.py extract          add new texts to every .ts (unfinished), drop
                                   texts the program no longer has
  translations.py check            list unfinished or broken entries; exit 1 if any
  translations.py import LANG TSV  take "English<TAB>translation" lines into LANG's .ts
  translations.py list             print every text the program shows

Every text is one message of the context "Nuvel", keyed by its English form:
the shell's Tr("...") texts, the core string table (src/base/strings/*.inc,
carried with its string numbers as a note for the translator) and the English
texts of the core tables listed in CORE_TEXT_FILES. A translation keeps the
printf fields (%d, %s ...) in order, the menu shortcut after a tab and one
'&' mnemonic at most, so the check refuses entries that break them.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TS_DIR = ROOT / "translations"
LANGUAGES = ["de", "fr", "es", "zh_CN", "zh_TW", "ru"]
CONTEXT = "Nuvel"

# Core files whose every string literal is a text a user sees (minus SKIP).
CORE_TEXT_FILES = [
    "src/app/FrameMenus.cpp",
    "src/app/AppTexts.h",
    "src/app/Language.h",
    "src/app/Language.cpp",
    "src/app/ProgressReport.cpp",
    "src/app/FrameCommands.cpp",
    "src/editor/Palette.h",
    "src/editor/Palette.cpp",
    "src/app/qt/ControllerTypeDialog.cpp",
    "src/sim/DrawProperties.cpp",
    "src/doc/SimInputs.h",
    "src/model/AviLoad.cpp",
]
# Calls whose literal first argument is shown to the user, in any file.
SHOWN_CALLS = r"(?:\bTr|\bTranslated|ShowText|ShowMessage|Ask|QT_TRANSLATE_NOOP\(\s*\"Nuvel\"\s*,)"
# Literals of CORE_TEXT_FILES that are names, not texts.
SKIP = re.compile(
    r"^(?:|[\d%\s.:,\-\[\]]*|.*\.(?:bmp|pdf|ini|dll|qm|wex)|nuvel_\w+|[A-Z][A-Z0-9_]*|m_\w+|base/.*|app/.*)$"
)

LITERAL = r'"((?:[^"\\\n]|\\.)*)"'
# Adjacent literals ("a" "b") as one text; no groups of its own.
LITERALS = r'"(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*'


def unescape(text):
    out, i = [], 0
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'", "r": "\r"}
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append(escapes.get(text[i + 1], text[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def joined(match_text):
    return "".join(unescape(m.group(1)) for m in re.finditer(LITERAL, match_text))


def strip_comments(code):
    code = re.sub(r"/\*.*?\*/", " ", code, flags=re.S)
    return re.sub(r"^\s*//.*$", "", code, flags=re.M)


# Texts that are not words: key names, bare numbers and quotes.
NOT_WORDS = re.compile(r"^(?:(?:Ctrl|Shift|Alt|Del|Ins)[+\w=]*|[^A-Za-z]*|[^A-Za-z]*%\w[^A-Za-z]*)$")
# String numbers whose text is no wording: the document template's fields.
SKIP_IDS = {"123"}


def program_texts():
    """{english: set of notes} for every text of the program."""
    texts = {}

    def add(text, note=None):
        if not text.strip() or NOT_WORDS.match(text) or (note and note.split()[1] in SKIP_IDS):
            return
        texts.setdefault(text, set())
        if note:
            texts[text].add(note)

    for inc in sorted((ROOT / "src/base/strings").glob("*.inc")):
        for m in re.finditer(r"\{\s*(\d+)\s*,\s*(" + LITERALS + r")\s*\}", inc.read_text(encoding="utf-8")):
            add(joined(m.group(2)), "string " + m.group(1))
    for src in sorted((ROOT / "src").rglob("*")):
        if src.suffix not in (".cpp", ".h"):
            continue
        code = strip_comments(src.read_text(encoding="utf-8"))
        for m in re.finditer(SHOWN_CALLS + r"\(?\s*(" + LITERALS + r")", code):
            add(joined(m.group(1)))
        # Tr(choice ? "one text" : "another")
        for m in re.finditer(SHOWN_CALLS + r"\([^;()]*?\?\s*(" + LITERALS + r")\s*:\s*(" + LITERALS + r")", code):
            add(joined(m.group(1)))
            add(joined(m.group(2)))
    for name in CORE_TEXT_FILES:
        path = ROOT / name
        if not path.exists():
            continue
        code = strip_comments(path.read_text(encoding="utf-8"))
        code = re.sub(r"^#include.*$", "", code, flags=re.M)
        for m in re.finditer(LITERALS, code):
            text = joined(m.group(0))
            if not SKIP.match(text):
                add(text)
    return texts


def ts_path(lang):
    return TS_DIR / f"nuvel_{lang}.ts"


def read_ts(lang):
    """{english: translation or None (unfinished)}"""
    path = ts_path(lang)
    if not path.exists():
        return {}
    out = {}
    for ctx in ET.parse(path).getroot().iter("context"):
        for msg in ctx.iter("message"):
            src = msg.findtext("source") or ""
            tr = msg.find("translation")
            done = tr is not None and tr.get("type") not in ("unfinished", "vanished", "obsolete")
            out[src] = (tr.text or "") if done and tr.text else None
    return out


def write_ts(lang, entries, notes):
    root = ET.Element("TS", version="2.1", language=lang)
    ctx = ET.SubElement(root, "context")
    ET.SubElement(ctx, "name").text = CONTEXT
    for src in sorted(entries, key=lambda s: (s.lower(), s)):
        msg = ET.SubElement(ctx, "message")
        ET.SubElement(msg, "source").text = src
        if notes.get(src):
            ET.SubElement(msg, "extracomment").text = ", ".join(sorted(notes[src]))
        tr = ET.SubElement(msg, "translation")
        if entries[src] is None:
            tr.set("type", "unfinished")
        else:
            tr.text = entries[src]
    ET.indent(root, "    ")
    body = ET.tostring(root, encoding="unicode")
    ts_path(lang).write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n",
                             encoding="utf-8")


def fields(text):
    return re.findall(r"%[-+ #0]*\d*(?:\.\d+)?(?:l|ll|h)?[diouxXfFeEgGcsp%]", text)


def problems(src, tr):
    if tr is None:
        return "unfinished"
    if fields(src) != fields(tr):
        return "printf fields differ"
    if ("\t" in src) != ("\t" in tr) or ("\t" in src and src.split("\t", 1)[1] != tr.split("\t", 1)[1]):
        return "shortcut after the tab differs"
    if tr.replace("&&", "").count("&") > 1:
        return "more than one '&'"
    if ("&" in src.replace("&&", "")) != ("&" in tr.replace("&&", "")) and "\t" not in src:
        pass  # a mnemonic may be dropped or added where the language needs it
    return None


def extract():
    texts = program_texts()
    for lang in LANGUAGES:
        old = read_ts(lang)
        write_ts(lang, {src: old.get(src) for src in texts}, texts)
    print(f"{len(texts)} texts; .ts files in {TS_DIR.relative_to(ROOT)} updated")


def check():
    texts = program_texts()
    bad = 0
    for lang in LANGUAGES:
        entries = read_ts(lang)
        for src in texts:
            if src not in entries:
                print(f"{lang}: not extracted yet: {src!r}")
                bad += 1
        for src, tr in entries.items():
            why = problems(src, tr)
            if why:
                print(f"{lang}: {why}: {src!r}")
                bad += 1
    print(f"{bad} problems in {len(LANGUAGES)} languages, {len(texts)} texts")
    return 1 if bad else 0


def import_tsv(lang, tsv):
    entries = read_ts(lang)
    notes = {src: set() for src in entries}
    for m in ET.parse(ts_path(lang)).getroot().iter("message"):
        if m.findtext("extracomment"):
            notes[m.findtext("source")] = set(m.findtext("extracomment").split(", "))
    taken = 0
    for line in Path(tsv).read_text(encoding="utf-8").splitlines():
        if "\t" not in line or line.startswith("#"):
            continue
        # "\t" inside a text is written as the two characters \t in the table.
        src, tr = (unescape(part) for part in line.split("\t", 1))
        # Spaces around a text belong to how the program pieces texts together:
        # the table may leave them out, the translation gets the English ones.
        for full in entries:
            if full.strip() == src.strip() and tr.strip():
                lead = full[: len(full) - len(full.lstrip())]
                trail = full[len(full.rstrip()):]
                entries[full] = lead + tr.strip() + trail
                taken += 1
    write_ts(lang, entries, notes)
    print(f"{lang}: {taken} translations taken")


if __name__ == "__main__":
    cmd = sys.argv[1] if len(sys.argv) > 1 else "check"
    if cmd == "extract":
        extract()
    elif cmd == "check":
        sys.exit(check())
    elif cmd == "import" and len(sys.argv) == 4:
        import_tsv(sys.argv[2], sys.argv[3])
    elif cmd == "list":
        for text in sorted(program_texts()):
            print(repr(text))
    else:
        print(__doc__)
        sys.exit(2)
