#!/usr/bin/env python3
"""Writes PREFIX.ARR, PREFIX.WAE and VESKBEAR.DEF from cty.dat and MASTER.SCP.

usage: pack_countries.py FOLDER_WITH_CTY_DAT OUTPUT_FOLDER

The logger's matcher reads five characters of a call and reports every entry that fits, so no
two entries may overlap, and all of them must fit 399 lists of 20 columns. That is too little
for every allocated block. So each call start gets a weight, mostly the number of active calls
that begin with it, and a column is spent only where it buys enough weight.
"""
import re
import string
import sys
from collections import Counter, defaultdict, namedtuple
from functools import lru_cache
from pathlib import Path

MATCHED_CHARACTERS = 5
SHORTEST_SPECIAL_CALL = 4
ENTRY_WIDTH = 8
LIST_WIDTH = 20
TABLE_END = 400
CALL_CHARACTERS = "/" + string.digits + string.ascii_uppercase

# The scorer and the flag lines know these countries by number.
FIXED_NUMBERS = {83: "I", 84: "IS", 92: "JA", 99: "K", 130: "OK", 180: "UR", 198: "VE", 201: "VK"}
# The countries of the WAE list alone, each with the DXCC country that it is part of.
WAE_ONLY = {"4U1V": "OE", "GM/s": "GM", "IG9": "I", "IT9": "I", "JW/b": "JW", "TA1": "TA"}
CONTINENTS = {"OC": "O", "AS": "A"}
NAMES = {"DL": "Germany", "K": "U.S.A."}
# The prefix that opens a country's list, where it is not the country's key in cty.dat.
LABELS = {
    "1S": "9M0", "3Y/b": "3Y0J", "3Y/p": "3Y0X", "4U1I": "4U1IT", "4U1U": "4U1UN", "4U1V": "4U1VI",
    "BS7": "BS7H", "FT/g": "FT5G", "FT/j": "FT4J", "FT/t": "FT5T", "FT/w": "FT5W", "FT/x": "FT5X",
    "FT/z": "FT5Z", "GM/s": "GZ", "IS": "IS0", "JD/m": "JD1", "JD/o": "JD1", "K": "W",
    "R1FJ": "RI1F",
}
# Call starts for countries that cty.dat knows mostly by single calls.
MORE_PREFIXES = {
    "3D2/c": "3D2CR", "3Y/b": "3Y0J", "3Y/p": "3Y0X", "4U1I": "4U1IT", "4U1U": "4U1UN",
    "4U1V": "4U1VI 4U1A", "CE9": "KC4AA KC4US DP0GV", "FK/c": "TX3A TX3X", "FO/c": "TX5K TX5S",
    "GM/s": "GZ MZ", "VK0H": "VK0EK VK0IR", "VK0M": "VK0M",
    # Guantanamo has KG4 with two letters only. The matcher cannot see a third letter, and nearly
    # every KG4 on the air has one.
    "K": "KG4", "KG4": "KG4/ KG44",
}

# Weights, in active calls.
OWN_PREFIX_WEIGHT = 40  # the prefix that a country is known by
COUNTRY_WEIGHT = 6  # shared among a country's prefixes, so that rare countries keep theirs
BLOCK_WEIGHT = 0.02  # every allocated prefix
UNUSED_WEIGHT = 0.01  # any first letter of a suffix: the next licence may have it
EXCEPTION_WEIGHT = 0.3  # a station that lives outside the country of its prefix, and may move
# The weight that a column must buy. A prefix is divided between countries at the first price;
# each country then tries the others to fill its lists.
DIVIDING_PRICE = 0.2
FILLING_PRICES = [0.0005 * 1.5**step for step in range(24)]

Country = namedtuple("Country", "key name continent latitude longitude prefixes calls")
Entry = namedtuple("Entry", "text covers weight")


def read_countries(path):
    countries = {}
    for block in path.read_text().split(";")[:-1]:
        name, _, _, continent, latitude, longitude, _, key, rest = map(str.strip, block.split(":"))
        key = key.lstrip("*")
        words = [re.match(r"=?[A-Z0-9/]+", word.strip())[0] for word in rest.split(",")]
        words += MORE_PREFIXES.get(key, "").split()
        countries[key] = Country(
            key, NAMES.get(key, name), CONTINENTS.get(continent, continent), float(latitude),
            float(longitude), [word for word in words if word[0] != "="],
            [word[1:] for word in words if word[0] == "=" and not word.startswith("=VER")])
    return countries


def numbered(countries):
    """The countries in record order: DXCC by prefix, letters before digits, then those of WAE."""
    keys = sorted(countries.keys() - WAE_ONLY.keys() - set(FIXED_NUMBERS.values()),
                  key=lambda key: (key[0].isdigit(), key))
    for number, key in sorted(FIXED_NUMBERS.items()):
        keys.insert(number - 1, key)
    return [countries[key] for key in keys + list(WAE_ONLY)]


def label_of(country):
    return LABELS.get(country.key, country.key.split("/")[0])


class Allocation:
    """Who holds which calls, and the weight that each country has under each call start."""

    def __init__(self, countries, active_calls):
        self.prefixes = {prefix: c.key for c in countries for prefix in c.prefixes}
        self.calls = {call: c.key for c in countries for call in c.calls}
        self.prefixes["KG4"] = "K"
        self.weights = defaultdict(Counter)
        for call in active_calls:
            head, slash, home = call.partition("/")
            if not slash or len(head) < len(home):
                holder = self.holder(call)
                key = self.calls.get(call, holder)
                self.add(call, key, 1 if holder in (key, None) else EXCEPTION_WEIGHT)
        for country in countries:
            self.add_blocks(country)

    def holder(self, call):
        starts = (call[:length] for length in range(len(call), 0, -1))
        return next((self.prefixes[start] for start in starts if start in self.prefixes), None)

    def add(self, call, key, weight):
        for length in range(min(len(call), MATCHED_CHARACTERS) + 1 if key else 0):
            self.weights[call[:length]][key] += weight

    def add_blocks(self, country):
        for prefix in country.prefixes:
            weight = BLOCK_WEIGHT + COUNTRY_WEIGHT / len(country.prefixes)
            if prefix == label_of(country):
                weight += OWN_PREFIX_WEIGHT
            has_area = re.search(r"..\d", prefix)
            following = "/" + (string.ascii_uppercase if has_area else string.digits)
            for call in (prefix + character for character in following):
                if self.holder(call) == country.key:
                    self.add(call, country.key, weight / len(following))
        # A country without a prefix of its own is known only by the calls once used there.
        for call in () if country.prefixes else country.calls:
            if "/" not in call:
                self.add(call, country.key, EXCEPTION_WEIGHT)

    def claim(self, start):
        """The country to show for all calls with this start, and the weight won less that lost."""
        weights = self.weights.get(start, Counter())
        key = self.holder(start)
        if weights and len(start) >= (MATCHED_CHARACTERS if key else SHORTEST_SPECIAL_CALL):
            key = weights.most_common(1)[0][0]
        unused = UNUSED_WEIGHT if re.fullmatch(r"..+\d[A-Z]", start) else 0
        return key, unused + 2 * weights[key] - sum(weights.values())


def possible_entries(stem, weights):
    """The entries for stem + one character: alone, a list, a range, or a range with a list."""
    position = len(stem) + 1
    wanted = sorted((c for c in weights if weights[c] > 0), key=lambda c: (-weights[c], c))

    def entry(text, covers):
        return Entry(stem + text, covers, sum(weights[c] for c in covers))

    # A character of a long run is better left to a range.
    runs = "".join(c if c in weights else " " for c in CALL_CHARACTERS).split()
    loners_first = sorted(wanted, key=lambda c: next(len(run) for run in runs if c in run))

    def with_lists(text, covers):
        for order in (wanted, loners_first) if position < MATCHED_CHARACTERS else ():
            others = [c for c in order if c not in covers]
            for count in range(1, min(len(others), ENTRY_WIDTH - len(stem + text)) + 1):
                listed = "".join(sorted(others[:count]))
                yield entry(text + listed, covers + listed)

    yield from (entry(c, c) for c in wanted)
    if position == 1:
        return
    # At the second position the matcher passes over the first character of a list.
    yield from with_lists(".." if position == 2 else ".", "")
    for first in wanted:
        covers = first
        for last in CALL_CHARACTERS[CALL_CHARACTERS.index(first) + 1:]:
            if last not in weights:
                break
            covers += last
            if last in wanted:
                yield entry(f"{first}-{last}", covers)
                yield from with_lists(f"{first}-{last}.", covers)


def profit(entry, price):
    return entry.weight - price * (len(entry.text) + 1)


@lru_cache(maxsize=None)
def cover(stem, weighted_characters, price):
    """The entries worth their columns for one country's characters behind a stem."""
    entries = sorted(possible_entries(stem, dict(weighted_characters)),
                     key=lambda entry: -profit(entry, price))
    plain = [entry for entry in entries if "." not in entry.text]
    covers = [()]
    for first in entries[:1] + plain[:1]:
        if profit(first, price) > 0:
            rest = tuple(item for item in weighted_characters if item[0] not in first.covers)
            covers.append((first,) + cover(stem, rest, price))
    return max(covers, key=lambda chosen: round(sum(profit(e, price) for e in chosen), 6))


def divide(allocation, stem):
    """Shares out the calls behind a stem. Returns the profit and {(country, stem): characters}."""
    total, shares, here = 0, {}, defaultdict(tuple)
    for character in CALL_CHARACTERS:
        start = stem + character
        key, weight = allocation.claim(start)
        if len(start) < MATCHED_CHARACTERS and allocation.weights.get(start, {}).keys() - {key}:
            divided, inner_shares = divide(allocation, start)
            if key is None or divided > max(weight - DIVIDING_PRICE * len(start), 0):
                total += divided
                shares.update(inner_shares)
                continue
        if key:
            here[key, stem] += ((character, weight),)
    for characters in here.values():
        total += sum(profit(e, DIVIDING_PRICE) for e in cover(stem, characters, DIVIDING_PRICE))
    return total, {**shares, **here}


def take_label(country, shares):
    """Takes out the entry that opens the main list: statistics and call-area codes show it."""
    label = label_of(country)
    for start in (label, label + "/"):
        stem, character = start[:-1], start[-1]
        if character in dict(shares.get(stem, ())):
            shares[stem] = tuple(item for item in shares[stem] if item[0] != character)
            return start
    # An empty list of characters matches no call, but still names the country.
    return label + "."


def fill(label, shares, price, list_count):
    """Packs a country's entries into its lists. Returns the weight covered and the lists."""
    lists = [[label]] + [[] for _ in range(list_count - 1)]
    left = {stem: dict(characters) for stem, characters in shares.items()}

    def room_for(entry):
        fits = (l for l in lists if len(" ".join(l + [entry.text])) <= LIST_WIDTH)
        return next(fits, None)

    def place(stem, entry):
        room_for(entry).append(entry.text)
        for character in entry.covers:
            del left[stem][character]
        return entry.weight

    chosen = [(stem, e) for stem in shares for e in cover(stem, shares[stem], price)]
    chosen.sort(key=lambda item: (-len(item[1].text), -item[1].weight))
    weight = sum(place(stem, entry) for stem, entry in chosen if room_for(entry) is not None)
    while True:
        spare = [(e.weight, stem, e) for stem in left for e in possible_entries(stem, left[stem])
                 if e.weight > 0 and room_for(e) is not None]
        if not spare:
            return weight, lists
        weight += place(*max(spare, key=lambda item: (item[0], -len(item[2].text)))[1:])


def pack(countries, active_calls, further_lists):
    """Each country's prefix lists. The further lists go, one by one, to whoever gains most."""
    shares = defaultdict(dict)
    for (key, stem), characters in divide(Allocation(countries, active_calls), "")[1].items():
        shares[key][stem] = characters
    labels = {country.key: take_label(country, shares[country.key]) for country in countries}

    @lru_cache(maxsize=None)
    def best(key, list_count):
        tries = (fill(labels[key], shares[key], price, list_count) for price in FILLING_PRICES)
        return max(tries, key=lambda result: round(result[0], 6))

    counts = dict.fromkeys(labels, 1)
    for _ in range(further_lists):
        counts[max(counts, key=lambda k: best(k, counts[k] + 1)[0] - best(k, counts[k])[0])] += 1
    return {key: [" ".join(l) for l in best(key, count)[1]] for key, count in counts.items()}


def record(number, prefix_list="", name="", continent=""):
    return f"{number:03} {prefix_list:20}{name:30.30}{continent:4},...,..,,,{'':9}/"


def prefix_file(countries, counted, active_calls):
    numbers = {country.key: number for number, country in enumerate(countries, 1)}
    lists = pack(counted, active_calls, TABLE_END - 1 - len(countries))
    main, further = [], []
    for number, country in enumerate(countries, 1):
        if country.key not in lists:
            whole = WAE_ONLY[country.key]
            main.append(record(numbers[whole], "", f"{country.name} (see {whole})"))
            continue
        first, *others = lists[country.key]
        main.append(record(number, first, country.name, country.continent))
        further += [record(number, other, country.name, country.continent) for other in others]
    return main + further + [record(TABLE_END)]


def bearing_table(countries):
    def line(number, prefix, latitude, longitude, name):
        return f"{number:03} {prefix:11}{latitude:7.2f}   {longitude:8.2f}  {name}"

    return (["Nr  Prefix      North+      West+  Country (positions: cty.dat by AD1C)"] +
            [line(number, c.key, c.latitude, c.longitude, c.name)
             for number, c in enumerate(countries, 1)] +
            [line(len(countries) + 1, "", 0, 0, "End of the table")])


def main(source, output):
    countries = numbered(read_countries(source / "cty.dat"))
    dxcc = [country for country in countries if country.key not in WAE_ONLY]
    calls = re.findall(r"^[A-Z0-9/]+$", (source / "MASTER.SCP").read_text(), re.MULTILINE)
    files = {
        "PREFIX.ARR": prefix_file(countries, dxcc, calls),
        "PREFIX.WAE": prefix_file(countries, countries, calls),
        "VESKBEAR.DEF": bearing_table(countries),
    }
    for name, lines in files.items():
        (output / name).write_text("".join(line + "\n" for line in lines))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
