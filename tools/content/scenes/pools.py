"""The card pools of the levels: which plant cards each level offers, in the order its selection
panel shows them (six to a row). A new plant kind joins a level by a line here.

Keep the endless pool's order: the endless save names a loadout by the cards' places in it, so
kinds are only ever added at its end.
"""

POOL = ["豌豆射手", "向日葵", "阳光菇", "双子向日葵", "燃爆向日葵", "宅宅萝卜"]
# The later front-yard levels add the pea variants: the split pea for zombies on both sides, the
# godfather to buff a pea line, the machine-gun pea for the heavy last waves.
POOL_LATER = POOL + ["裂荚豌豆", "豌豆教父", "机枪豌豆"]
# Ranged shooters for the later front yard: thorns for a crowded lane, the frog for a line of
# zombies, the pomegranate as a cheap second shooter; the melon pitcher for crowds that walk
# together.
POOL_LATER += ["荆棘射手", "小蛙", "嘈杂石榴", "西瓜投手"]
FRONT_DAY_POOL = POOL_LATER
ENDLESS_POOL = POOL_LATER
# The challenges add the sting and the chill to the later day pool (two rows of six at most).
CHALLENGE_POOL = POOL_LATER + ["毒蝎草", "冰花"]
# By night the mushrooms are awake: the free small spray for the front, the timid one for reach,
# the revenge mushroom behind a mushroom line; no sun falls, so sun mushrooms and sunflowers pay.
NIGHT_POOL = ["小喷菇", "阳光菇", "胆小菇", "复仇菇", "向日葵", "豌豆射手",
              "大喷菇", "黏液菇", "雷蘑菇", "双子向日葵", "复制松果", "山竹花"]
# The two-player plant side, before its perks.
PVP_POOL = POOL_LATER
# The sandbox offers every kind; these plants come first, the others follow.
SANDBOX_FIRST = POOL_LATER
