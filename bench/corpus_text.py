"""Names and text for the benchmark corpus: word lists, file and folder names, the line pool."""

WORDS = """
able acid aged also area army away baby back ball band bank base bath bear beat been beer bell
belt best bill bird blow blue boat body bomb bond bone book boom born boss both bowl bulk burn
bush busy cake call calm came camp card care case cash cast cell chat chip city club coal coat
code cold come cook cool cope copy core cost crew crop dark data date dawn days dead deal dean
dear debt deep deny desk dial diet disc disk done door dose down draw drew drop drug dual duke
dust duty each earn ease east easy edge else even ever exit face fact fail fair fall farm fast
fate fear feed feel feet fell felt file fill film find fine fire firm fish five flat flow food
foot form fort four free from fuel full fund gain game gate gave gear gene gift girl give glad
goal goes gold golf gone good gray grew grey grow gulf hair half hall hand hang hard harm hate
have head hear heat held hell help here hero high hill hire hold hole holy home hope host hour
huge hung hunt hurt idea inch into iron item jack jane jean john join jump jury just keen keep
kent kept kick kind king knee knew know lack lady laid lake land lane last late lead left less
life lift like line link list live load loan lock logo long look lord lose loss lost love luck
made mail main make male many mark mass matt meal mean meat meet menu mere mike mile milk mill
mind mine miss mode mood moon more most move much must name navy near neck need news next nice
nick nine none nose note okay once only open oral over pace pack page paid pain pair palm park
part pass past path peak pick pink pipe plan play plot plug plus poll pool poor port post pull
pure push race rail rain rank rare rate read real rear rely rent rest rice rich ride ring rise
risk road rock role roll roof room root rose rule rush safe said sake sale salt same sand save
seat seed seek seem seen self sell send sent ship shop shot show shut sick side sign site size
skin slip slow snow soft soil sold sole some song soon sort soul spot star stay step stop such
suit sure take tale talk tall tank tape task team tech tell tend term test text than that them
then they thin this thus till time tiny told tone tony took tool tour town tree trip true tune
turn twin type unit upon used user vary vast very vice view vote wage wait wake walk wall want
ward warm wash wave ways weak wear week well went were west what when whom wide wife wild will
wind wine wing wire wise wish with wood word wore work yard yeah year your zero zone
""".split()

# A few names outside ASCII, so that paths are not all single-byte text.
UTF8_WORDS = ["café", "naïve", "résumé", "Übersicht", "straße", "Ωmega", "日本語", "данные",
              "smörgåsbord", "piñata", "Åland", "crème brûlée"]

# No archives: the corpus is about plain files and folders.
EXTENSIONS = [(".txt", 30), (".doc", 10), (".c", 14), (".h", 9), (".log", 10), ("", 8),
              (".md", 4), (".csv", 3), (".cfg", 3), (".TXT", 3), (".Doc", 2), (".LOG", 2),
              (".C", 1), (".H", 1)]
_EXT_NAMES = [e for e, _ in EXTENSIONS]
_EXT_CUM = []
for _, w in EXTENSIONS:
    _EXT_CUM.append((_EXT_CUM[-1] if _EXT_CUM else 0) + w)


def _cased(rng, text):
    r = rng.random()
    if r < 0.6:
        return text
    if r < 0.8:
        return text[:1].upper() + text[1:]
    if r < 0.9:
        return text.upper()
    return "".join(p[:1].upper() + p[1:] for p in text.replace("_", " ").split(" "))


def stem(rng):
    """A name without extension: words, numbers, separators, spaces, sometimes UTF-8."""
    if rng.random() < 0.004:
        return rng.choice(UTF8_WORDS) + (f" {rng.randrange(100)}" if rng.random() < 0.5 else "")
    w1, w2 = rng.choice(WORDS), rng.choice(WORDS)
    r = rng.random()
    if r < 0.25:
        s = w1
    elif r < 0.5:
        s = f"{w1}_{w2}"
    elif r < 0.75:
        s = f"{w1}{rng.randrange(1000)}"
    elif r < 0.85:
        s = f"{w1}-{w2}-{rng.randrange(100)}"
    elif r < 0.95:
        s = f"{w1} {w2}"
    else:
        s = f"{w1} {w2} {rng.randrange(10)}"
    return _cased(rng, s)


def file_name(rng, hidden_share=0.05):
    ext = rng.choices(_EXT_NAMES, cum_weights=_EXT_CUM)[0]
    name = stem(rng) + ext
    return "." + name if rng.random() < hidden_share else name


def folder_name(rng):
    name = stem(rng)
    return "." + name if rng.random() < 0.01 else name


def line_pool(rng, size):
    """ASCII lines of 40 to 80 bytes; returns the bytes and the offset of every line start."""
    lines, starts, total = [], [], 0
    while total < size:
        target = rng.randint(40, 80)
        words = [rng.choice(WORDS).capitalize()]
        length = len(words[0])
        while length < target - 1:
            w = rng.choice(WORDS)
            words.append(w)
            length += len(w) + 1
        line = " ".join(words)[: target - 1]
        line = line.rstrip(" ") + "." * (target - 1 - len(line.rstrip(" "))) + "\n"
        starts.append(total)
        lines.append(line)
        total += len(line)
    return "".join(lines).encode("ascii"), starts
