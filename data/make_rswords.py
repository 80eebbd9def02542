#!/usr/bin/env python3
"""Writes data/delivered/01-rswords.sql: the words for 1 to 99 in the legacy key layout.

The words are given in Unicode Devanagari (one "number<TAB>word" a line); this turns each into the keys
the display font draws, as every stored word is kept. Run once by hand:

    python3 data/make_rswords.py numbers.tsv > data/delivered/01-rswords.sql
"""
import sys

VIRAMA = "\u094d"
ZWJ = "\u200d"
ANUSVARA = "\u0902"

# Consonants whose key draws the whole letter (no stem bar needed).
FULL = {"क": "k", "ख": "K", "छ": "C", "ट": "T", "ठ": "z", "ड": "D", "ढ": "Z", "ळ": "L", "द": "d",
        "फ": "f", "ह": "h", "प": "p", "र": "r", "त": "t", "ङ": "="}
# Consonants typed as a half form; the bar "a" after it completes the letter.
HALF = {"क": "@", "ख": "#", "त": "%", "भ": "B", "फ": "F", "घ": "G", "झ": "J", "ण": "N", "प": "P",
        "ध": "Q", "श": "S", "ष": "Y", "ब": "b", "च": "c", "ग": "g", "ज": "j", "ल": "l", "म": "m",
        "न": "n", "थ": "q", "स": "s", "व": "v", "य": "y"}
# Clusters with a key of their own: as a whole letter, and as a half form before another consonant.
CLUSTER_FULL = {"तत": "<a", "तर": "~"}
CLUSTER_HALF = {"तत": "<", "तर": "~\\"}
VOWELS = {"अ": "A", "आ": "Aa", "इ": "[", "ई": "[-", "उ": "]", "ऊ": "}", "ए": "e", "ऐ": "eo", "ओ": "Aao",
          "औ": "AaO", "ऋ": "?"}
SIGNS = {"\u093e": "a", "\u0940": "I", "\u0941": "u", "\u0942": "U", "\u0947": "o", "\u0948": "O",
         "\u094b": "ao", "\u094c": "aO", "\u0943": "R"}
I_SIGN = "\u093f"


def consonant_keys(letters, final):
    """Keys of a run of consonants joined by viramas; the last is a whole letter when final."""
    out = []
    i = 0
    while i < len(letters):
        last = i == len(letters) - 1
        pair = "".join(letters[i:i + 2])
        if len(letters) - i >= 2 and pair in CLUSTER_FULL:
            pair_last = i + 1 == len(letters) - 1
            out.append(CLUSTER_FULL[pair] if (pair_last and final) else CLUSTER_HALF[pair])
            i += 2
            continue
        c = letters[i]
        if last and final:
            out.append(FULL[c] if c in FULL else HALF[c] + "a")
        else:
            out.append(HALF[c] if c in HALF else FULL[c] + "\\")
        i += 1
    return "".join(out)


def legacy(word):
    word = word.replace(ZWJ, "")
    out = []
    i = 0
    n = len(word)
    while i < n:
        ch = word[i]
        if ch in VOWELS:
            syl = VOWELS[ch]
            i += 1
            if i < n and word[i] == ANUSVARA:
                syl += "M"
                i += 1
            out.append(syl)
            continue
        # A consonant cluster: consonant (virama consonant)*, then an optional sign and anusvara.
        letters = [ch]
        i += 1
        while i + 1 < n and word[i] == VIRAMA and (word[i + 1] in FULL or word[i + 1] in HALF):
            letters.append(word[i + 1])
            i += 2
        if i < n and word[i] == VIRAMA:
            raise ValueError("a word ending in a half letter: " + word)
        reph = letters[0] == "र" and len(letters) > 1
        if reph:
            letters = letters[1:]
        sign = ""
        prefix = ""
        if i < n and word[i] == I_SIGN:
            prefix = "i"
            i += 1
        elif i < n and word[i] in SIGNS:
            sign = SIGNS[word[i]]
            i += 1
        if i < n and word[i] == ANUSVARA:
            sign += "M"
            i += 1
        out.append(prefix + consonant_keys(letters, True) + sign + ("-" if reph else ""))
    return "".join(out)


def main():
    rows = []
    with open(sys.argv[1], encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            no, word = line.split("\t")
            rows.append((int(no), legacy(word.strip())))
    assert [r[0] for r in rows] == list(range(1, 100)), "expected the numbers 1 to 99"
    print("-- The number words for 1 to 99 (amounts in words); written by data/make_rswords.py.")
    for no, word in rows:
        assert "'" not in word
        print(f"INSERT INTO rswords (no1, word1) VALUES ({no}, '{word}');")


if __name__ == "__main__":
    main()
