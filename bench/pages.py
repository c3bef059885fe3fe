"""The pages that the benchmark serves."""

import json
import random

WORDS = (
    "helle grosszügige ruhige moderne renovierte Wohnung Balkon Garten Aussicht Altstadt Küche "
    "Parkett Keller Lift Bahnhof Schule mit und in der an zentraler Lage Nähe"
).split()


def with_data(markup, data):
    return (
        f'<!DOCTYPE html>\n<html><head><meta charset="utf-8"></head><body>\n{markup}\n'
        f'<script type="application/json">{data}</script>\n</body></html>\n'
    ).encode()


def invent_listing(number, chance):
    def words(count):
        return " ".join(chance.choices(WORDS, k=count))

    return {
        "id": 4_000_000 + number,
        "title": words(chance.randint(3, 7)),
        "description": f'{words(chance.randint(8, 20))}.\n"{words(3)}"',
        "rooms": chance.randint(2, 12) / 2,
        "area": chance.randint(25, 220),
        "rent": {
            "net": chance.randint(700, 4500),
            "charges": chance.randint(80, 400),
            "unit": "CHF",
        },
        "address": {
            "street": f"Musterweg {chance.randint(1, 140)}",
            "zip": "5600",
            "town": "Lenzburg",
            "position": [round(47 + chance.random(), 7), round(8 + chance.random(), 7)],
        },
        "availableFrom": chance.choice([None, "2027-04-01", "2027-10-01"]),
        "furnished": chance.random() < 0.2,
        "features": chance.sample(WORDS, chance.randint(2, 6)),
        "photos": [
            {"url": f"/fotos/{chance.getrandbits(64):x}.jpg", "width": 1600, "height": 1200}
            for _ in range(chance.randint(1, 5))
        ],
    }


def card(listing):
    features = "".join(f"<li><span>{feature}</span></li>" for feature in listing["features"])
    return f"""\
<article data-id="{listing["id"]}"><div class="card css-19re50j">
  <a href="/inserat/{listing["id"]}?from=search&amp;page=2" class="css-8w2k1p">\
<img src="{listing["photos"][0]["url"]}" alt="" loading="lazy"></a>
  <div class="css-3hx7qa"><p class="css-svet6u title">{listing["title"]}</p>
  <p class="css-1x0d4r"><b>CHF&nbsp;{listing["rent"]["net"]}.&ndash;</b> <i>pro Monat</i></p></div>
  <dl><dt>Zimmer</dt><dd>{listing["rooms"]}</dd><dt>Fläche</dt><dd>{listing["area"]} m²</dd></dl>
  <ul class="tags">{features}</ul>
  <button type="button">Merken</button>
</div></article>"""


def listing_page(size):
    """About `size` bytes, half markup and half JSON, and the number of listings in each half."""
    chance = random.Random(1)
    listings = [invent_listing(number, chance) for number in range(size // 1340)]
    data = json.dumps({"resultItems": listings}, ensure_ascii=False, separators=(",", ":"))
    return with_data("\n".join(map(card, listings)), data), len(listings)


def printed(markup):
    """A page whose `markup` is part of a target, so that it is also written as XML."""
    return with_data(f'<div class="css-19re50j"><p class="css-svet6u" {markup}</p></div>', "{}")


def numbered(pattern, count):
    return "".join(pattern % number for number in range(count))


# Pages that would show a quadratic step: what they hold, how many, and their maker.
AWKWARD = [
    ("keys in one object", 200_000, lambda n: with_data("", "{%s}" % numbered('"k%d":1,', n))),
    (
        "objects below a key as long",
        200_000,
        lambda n: with_data("", '{"%s":{%s}}' % ("k" * n, numbered('"k%d":{"a":1},', n))),
    ),
    ("attributes on one element", 100_000, lambda n: printed(numbered("a%d=1 ", n) + ">")),
    ("references", 1_000_000, lambda n: printed(">" + "&eacute;" * n)),
    ('stray "<"', 1_000_000, lambda n: printed(">" + "<" * n + " ")),
    ("stray end tags", 1_000_000, lambda n: printed("><b>" + "</i>" * n + "</b>")),
    (
        "bytes nested 1,900 deep",
        10_000_000,
        lambda n: printed(">" + "<b>" * 1900 + "x" * n + "</b>" * 1900),
    ),
]
