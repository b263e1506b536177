#!/usr/bin/env python3
"""Every text the program marks for translation has an English form.

Runs lupdate over src/ and apps/ as the translators do, into a temporary file, and fails on
- a marked text that no translations/en/*.ts translates (finished and not empty; a class's
  texts under its namespaced or its bare name, both of which the program finds),
- a translation left unfinished or empty in translations/en/*.ts,
- a translation that loses a numbered place (%1) or the access key of its source.
A message with values is written WithValues(Tr("Ctx", "... %1 ..."), {...}): lupdate reads a
translate call only while every argument is a literal.
Every failure is named, with its context and text.

Usage: check_translations.py LUPDATE SOURCE_ROOT
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LUPDATE_OPTIONS = ['-source-language', 'ru_RU', '-target-language', 'en_US',
                   '-tr-function-alias', 'translate+=Tr,QT_TRANSLATE_NOOP+=TrNoop',
                   '-locations', 'none', '-no-obsolete', '-silent']


def element_text(element):
    """The text of a <source> or <translation>: lupdate writes a CR as <byte value="xd"/>."""
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            parts.append(chr(int(child.get('value')[1:], 16)))
        parts.append(child.tail or '')
    return ''.join(parts)


def messages(ts_path):
    """(context, source, translation element) of every message of a .ts file."""
    root = ET.parse(ts_path).getroot()
    for context in root.findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            yield name, element_text(message.find('source')), message.find('translation')


def access_keys(text):
    """How many access keys a caption has: "&&" is a literal ampersand."""
    return text.replace('&&', '').count('&')


def places(text):
    return sorted(set(re.findall(r'%\d', text)))


def shown(context, source):
    return '%s: "%s"' % (context, source.replace('\r', '\\r').replace('\n', '\\n'))


def main():
    lupdate, root = sys.argv[1], pathlib.Path(sys.argv[2])
    failures = []

    translated = set()
    for ts_path in sorted((root / 'translations' / 'en').glob('*.ts')):
        for context, source, translation in messages(ts_path):
            kind = translation.get('type')
            if kind in ('vanished', 'obsolete'):
                continue
            english = element_text(translation)
            if kind == 'unfinished' or not english:
                failures.append('unfinished in %s: %s' % (ts_path.name, shown(context, source)))
                continue
            if places(english) != places(source):
                failures.append('places %s lost or added in %s: %s -> "%s"'
                                % (places(source), ts_path.name, shown(context, source), english))
            if access_keys(source) != access_keys(english):
                failures.append('access key lost or added in %s: %s -> "%s"'
                                % (ts_path.name, shown(context, source), english))
            translated.add((context, source))

    with tempfile.TemporaryDirectory() as folder:
        marked_path = pathlib.Path(folder) / 'marked.ts'
        subprocess.run([lupdate, '-I', str(root / 'src'), str(root / 'src'), str(root / 'apps'),
                        '-ts', str(marked_path)] + LUPDATE_OPTIONS,
                       check=True, stdout=subprocess.DEVNULL)
        marked = [(context, source) for context, source, _ in messages(marked_path)]
    if not marked:
        failures.append('lupdate found no marked text at all')
    for context, source in marked:
        # The program's translators find a class's texts under its bare name as well, as
        # lupdate writes them when it does not see the class's declaration.
        bare = context[len('velmora::'):] if context.startswith('velmora::') else context
        if (context, source) not in translated and (bare, source) not in translated:
            failures.append('no English form: %s' % shown(context, source))

    for failure in failures:
        print(failure)
    print('%d marked texts, %d failures' % (len(marked), len(failures)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
