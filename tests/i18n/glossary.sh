#!/usr/bin/env bash
# Each language keeps its own words for the key terms, and French its typography.
#
# i18n/glossary_LANG.tsv holds one term a line, tab-separated:
#   English   a regular expression matched as whole words, without regard to case, in a
#             message's source; "*" stands for every text of the language
#   accepted  the language's forms, separated by "|": stems matched without regard to case; every
#             translation of a message whose source has the English term holds one of them
#   forbidden a regular expression, matched without regard to case, that none of those
#             translations may match
#   except    a regular expression for the English sources that the term does not bind, with
#             the reason after " # " (a button too narrow for the full word)
# Rows with "*" bind the help file, the desktop entry and the metadata of the language as well.
# French texts put a non-breaking space (U+00A0) before : ; ? ! and inside « », except in URLs,
# times such as 18:50, placeholders and code.
# Usage: glossary.sh SOURCE_DIR
set -euo pipefail
exec /usr/bin/python3 - "$1" <<'PY'
import configparser, re, sys, xml.etree.ElementTree as ET

SRC = sys.argv[1]
LANGS = ['de', 'fr', 'nb', 'sv', 'fi']
XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
faults = []


def Glossary(lang):
    rows = []
    with open(f'{SRC}/i18n/glossary_{lang}.tsv', encoding='utf-8') as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            cols = line.split('\t') + ['', '', '']
            english, accepted, forbidden, exempt = cols[:4]
            rows.append({
                'where': f'glossary_{lang}.tsv:{n}',
                'english': None if english == '*' else
                           re.compile(r'(?<!\w)(?:' + english + r')(?!\w)', re.I),
                'accepted': [a.casefold() for a in accepted.split('|') if a],
                'forbidden': [re.compile(forbidden, re.I)] if forbidden else [],
                'except': re.compile(exempt.split(' # ')[0].strip()) if exempt.strip() else None,
            })
    return rows


def Messages(lang):
    # (source, translation) pairs, one per plural form; mnemonics taken out so that a word
    # carrying its key still reads as the word.
    root = ET.parse(f'{SRC}/i18n/auroscope_{lang}.ts').getroot()
    for m in root.iter('message'):
        src = m.find('source').text or ''
        t = m.find('translation')
        for form in [f.text or '' for f in t.iter('numerusform')] or [t.text or '']:
            yield src, re.sub(r'&(?=\w)', '', form)


def OtherTexts(lang):
    # The help file, the desktop entry's and the metadata's texts in the language.
    with open(f'{SRC}/data/help_{lang}.txt', encoding='utf-8') as f:
        yield f'help_{lang}.txt', f.read()
    desktop = configparser.ConfigParser(interpolation=None)
    desktop.optionxform = str
    desktop.read(f'{SRC}/data/io.github.tavelyn.Auroscope.desktop', encoding='utf-8')
    for key, value in desktop['Desktop Entry'].items():
        if key.endswith(f'[{lang}]'):
            # Keywords are a list separated by semicolons.
            for v in value.split(';') if key.startswith('Keywords') else [value]:
                yield f'desktop {key}', v
    meta = ET.parse(f'{SRC}/data/io.github.tavelyn.Auroscope.metainfo.xml').getroot()
    for e in meta.iter():
        if e.get(XML_LANG) == lang:
            yield f'metainfo <{e.tag}>', ''.join(e.itertext())


def CheckTerms(lang):
    rows = Glossary(lang)
    for src, text in Messages(lang):
        for r in rows:
            if r['english'] is not None and not r['english'].search(src):
                continue
            if r['except'] is not None and r['except'].search(src):
                continue
            if r['accepted'] and not any(a in text.casefold() for a in r['accepted']):
                faults.append(f"{lang}: {r['where']}: {src!r} -> {text!r} lacks "
                              + ' or '.join(r['accepted']))
            for x in r['forbidden']:
                if x.search(text):
                    faults.append(f"{lang}: {r['where']}: {src!r} -> {text!r} has {x.pattern!r}")
    for where, text in OtherTexts(lang):
        for r in rows:
            if r['english'] is None:
                for x in r['forbidden']:
                    for hit in x.finditer(text):
                        faults.append(f"{lang}: {r['where']}: {where} has {hit.group(0)!r} in "
                                      f"…{text[max(0, hit.start() - 30):hit.end() + 30]}…")


NBSP = '\u00a0\u202f'
# Spans that keep their own punctuation: code, URLs, times and time patterns, placeholders and
# the like.
EXEMPT = re.compile(r'`[^`]*`|\b[a-z]+://\S*|\b\d{1,2}:\d\d\b|\bhh:nn\b|%\d:%\d|\{[^}]*\}')


def CheckFrench(where, text):
    plain = EXEMPT.sub(lambda m: '\x00' * len(m.group(0)), text)
    for m in re.finditer(r'[:;?!]', plain):
        i = m.start()
        if i == 0 or plain[i - 1] not in NBSP + '\x00\n':
            faults.append(f"fr typography: {where}: no non-breaking space before {m.group(0)!r}"
                          f" in …{text[max(0, i - 30):i + 10]!r}")
    for m in re.finditer(r'«(?![' + NBSP + '])|(?<![' + NBSP + '])»', plain):
        faults.append(f"fr typography: {where}: no non-breaking space inside « » in "
                      f"…{text[max(0, m.start() - 20):m.start() + 20]!r}")


for lang in LANGS:
    CheckTerms(lang)
for src, text in Messages('fr'):
    CheckFrench(repr(src), text)
for where, text in OtherTexts('fr'):
    CheckFrench(where, text)

for f in faults:
    print('FAIL:', f)
print(f'{len(faults)} faults' if faults else 'ok: every language keeps its terms')
sys.exit(1 if faults else 0)
PY
