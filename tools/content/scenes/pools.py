"""The card pools of the levels: which plant cards each level offers, in the order its selection
panel shows them (six to a row, four rows to a page). A new plant kind joins a level by a line here;
the sandbox and the random levels offer every kind by themselves.

Keep the endless pool's order: the endless save names a loadout by the cards' places in it, so
kinds are only ever added at its end.
"""

# The first front-yard levels: sun, a shooter and the cheap producers.
POOL = ["豌豆射手", "向日葵", "阳光菇", "双子向日葵", "燃爆向日葵", "宅宅萝卜"]
# The later front-yard levels add the pea variants: the split pea for zombies on both sides, the
# godfather to buff a pea line, the machine-gun pea for the heavy last waves.
POOL_LATER = POOL + ["裂荚豌豆", "豌豆教父", "机枪豌豆"]
# Ranged shooters for the later front yard: thorns for a crowded lane, the frog for a line of
# zombies, the pomegranate as a cheap second shooter; the melon pitcher for crowds that walk
# together.
POOL_LATER += ["荆棘射手", "小蛙", "嘈杂石榴", "西瓜投手"]
# The later levels also bring the burst peas, the sniper over a pea, the thorn king over a thorn
# shooter, the stegosaurus for zombies that get behind, the durian pitcher and the upgrades over a
# melon pitcher: winter, demon and the mortar.
FRONT_DAY_POOL = POOL_LATER + ["燃爆豌豆", "燃爆机关豌豆", "狙击豌豆", "荆棘刺王蓟", "荆棘剑龙", "榴莲投手",
                               "冰西瓜投手", "恶魔西瓜投手", "西瓜迫击炮"]
ENDLESS_POOL = FRONT_DAY_POOL
# The challenges add the sting and the chill, the magic shooters (the shining root among three
# others) and the heavy guns: the cannons and the cosmic shooters (one page of four rows).
CHALLENGE_POOL = POOL_LATER + ["毒蝎草", "冰花", "魔法柠檬", "魔法玫瑰", "魔法莲蓬", "魔法闪耀根", "竹笋炮", "火龙果炮",
                               "宇宙苹果", "宇宙西瓜", "宇宙榛子炮"]
# By night the mushrooms are awake: the free small spray for the front, the timid one for reach,
# the revenge mushroom behind a mushroom line; no sun falls, so sun mushrooms and sunflowers pay.
# The guard mushroom stands only by a king mushroom, so it joins a pool with the king: a card
# that every cell refuses would only puzzle a player.
NIGHT_POOL = ["小喷菇", "阳光菇", "胆小菇", "复仇菇", "向日葵", "豌豆射手",
              "大喷菇", "黏液菇", "雷蘑菇", "双子向日葵", "复制松果", "山竹花"]
# The two-player plant side, before its perks.
PVP_POOL = POOL_LATER
# The sandbox offers every kind; these plants come first, every other one after them.
SANDBOX_FIRST = POOL_LATER
