/*
 * Sorts the faults found on a screen into those already explained and those that are news. A
 * caller names a fault by its screen, one of the kind strings and a descriptive text, and
 * explainedBy walks the constant table for the first line that fits all three. The line it returns
 * carries the reason and how regularly the fault is expected; null means that nobody has accounted
 * for it. Everything here is constexpr or inline, so the files that include it share one table,
 * with nothing to set up and no state that changes between calls.
 */
#pragma once
// The faults the screen sweep (tests/qz/ui/ScreenSweepTest) and the crawl (tests/app/crawl) find on
// a screen, by kind, and the reviewed table of those they list and do not fail on.
//
// A line of the table names the screen (a page code or a screen class; "*": any screen), the kind,
// a part of the fault's text and why: a layout placed that way on purpose says so, in the game's
// own terms; a fault that other work mends names that work, which removes its line. A line here is
// never a way to land a screen. The sweep fails on a line that a full sweep matches nothing with,
// unless it is marked as showing in some sweeps only, or as one only the crawl's walk shows.
#include <string>
#include <string_view>

namespace screen_faults {

// The kinds of fault, in the order the sweep prints their counts.
namespace kind {
// The table has no line of this kind, nor of the next two, so explainedBy returns null for them on
// whatever screen they come up, the crawl included. Adding a line is what would change that; the
// function itself treats no kind specially.
inline constexpr const char* kThrew = "threw";
inline constexpr const char* kRefused = "refused";
inline constexpr const char* kMissingRegion = "missing region";
// The lines of this kind are tied to the id that was asked for. RoleCard's part \"of id 0:\" keeps
// the words before the number and the colon after it, so a text with \"of id 10:\" does not
// contain it and is still reported: only the card opened with no member is explained, not a
// picture that is absent for a real one.
inline constexpr const char* kMissingPicture = "missing picture";
// No line of the table lists this kind, so a screen that shows one has its fault reported. It is
// kept apart from kMissingPicture: the kinds are compared whole, and a line that explains a
// missing picture on a screen says nothing for a placeholder on the same screen.
inline constexpr const char* kPlaceholder = "placeholder panel";
// The text parts for this kind are the data's key with its quotation marks, as in \"EquipBagData\"
// for screen 0600. The marks make the part fit the whole key: a longer key that merely ends or
// begins with the same letters has no quote at that spot and is not explained by the line.
inline constexpr const char* kIgnoredData = "ignored data";
// How much of the text a line quotes decides how far it reaches. On 0104 the part is \"120/210\"
// with its quotes, so another value in the same field, such as \"130/210\", comes up as a new
// fault; on 0103 the part is the bare words of the attack label, so the label is explained
// whatever number stands before them.
inline constexpr const char* kTextOverflow = "text overflow";
// The one line of this kind is for KaoRouCell opened alone, where no host places it. The same cell
// seen inside its hub is judged under screen 04, which has no line of this kind, so there an
// off-stage fault is still reported.
inline constexpr const char* kOffStage = "off the stage";
// A text a player reads that the picture does not show whole (support/Readability.h).
inline constexpr const char* kUnreadable = "unreadable text";
// A text a clip of its parents should hide, or partly hide, that the picture shows there.
inline constexpr const char* kPastItsClip = "drawn past its clip";
// A fault of this kind has no line in the table, so it comes back from explainedBy as null on
// every screen.
inline constexpr const char* kUnanswered = "unanswered request";
// Only DisconnectPop has a line for this, since showing the notice is that pop-up's purpose. The
// line names the screen instead of using \"*\", so the same words turning up over another screen
// are still a fault there.
inline constexpr const char* kNetworkNotice = "network notice";
// From here to kLeftBehind the table again has no lines, so faults of these four kinds are never
// explained away. The \"*\" lines do not help them either: a wildcard stands for the screen alone,
// and the kind must still be equal.
inline constexpr const char* kBusy = "busy indicator";
inline constexpr const char* kBlank = "blank picture";
// A separate kind from kDeadTap, which has many lines in the table. Since the strings are compared
// whole, a dead-tap line for a control does not explain an unheard tap on that same control; each
// would need its own line.
inline constexpr const char* kUnheardTap = "unheard tap";
inline constexpr const char* kLeftBehind = "left behind";
// A tap on an enabled control after which, its requests answered, the player sees nothing new (the
// crawl's walk; the text is the control's label).
inline constexpr const char* kDeadTap = "dead tap";
// Holds the kinds declared above, in the same order, for code that has to go through them all. The
// array takes its size from the list, and nothing ties it to the declarations: a new kind compiles
// without an entry here, so it has to be added by hand, at the place where its count should come.
inline constexpr const char* kAll[] = {kThrew,       kRefused,       kMissingRegion, kMissingPicture, kPlaceholder,
                                       kIgnoredData, kTextOverflow,  kOffStage,      kUnreadable,     kPastItsClip,
                                       kUnanswered,  kNetworkNotice, kBusy,          kBlank,          kUnheardTap,
                                       kLeftBehind,  kDeadTap};
} // namespace kind

// Where a line's fault shows.
enum class Shows {
    // What a line gets when it leaves out its last value. It is the strictest promise, so it suits
    // a fault that depends neither on the data's order nor on the screen's size. The lucky cat's
    // covered ticker shows the difference: opened alone as ZhaoCaiCell the fault is there each
    // time and the line is Always, while for hub 04, which opens on that cell in some sweeps only,
    // the same text is Sometimes.
    Always,    // in every full sweep
    // explainedBy treats this the same as Always: such a line explains a fault with or without
    // `crawl`. That matters for dead taps, most of which are Crawl: the sort button of 0517 at
    // 320,170 is marked Sometimes, since it takes a walk that presses it soon after a merge, and
    // is therefore found in both modes. The mark only makes a difference to a caller that asks
    // whether a line went unused.
    Sometimes, // in some sweeps only, or only in a state a picture test or the crawl shows (the reason
               // says which): the line stays when a sweep misses it
    Crawl,     // only on the crawl's walk: it explains nothing elsewhere
};

// One line of the table, filled by position. The first four members have the same type, so two of
// them swapped would still compile and the line would then match nothing, or the wrong thing.
// `shows` stays last because it has a default, which lets a line stop after its reason. The
// strings are plain pointers to literals: nothing is owned or freed, and the whole table can be
// constexpr.
struct Explained {
    // Compared whole, never as a prefix: \"02\" is the team page and does not reach 02011101,
    // which has lines of its own. The codes are text because their leading zeros count. A line
    // must not carry a state suffix: the caller's name is cut at its '~' before the comparison, so
    // a line for \"0101~2\" could not match. A cell that shows the same fault alone and inside a
    // hub needs a line for each, as ZhaoCaiCell and 04 have.
    const char* screen;
    // One of the constants of namespace kind. It is compared by its characters, not by its
    // address, so equal text from elsewhere matches too; a literal typed here with a slip would
    // compile and simply never match, which is why the lines use the constants.
    const char* kind;
    // Looked for anywhere in the fault's text, letter for letter, with no wildcards. Its length
    // sets the reach: \"HeadListRender @110,160\" fixes one place, while \"TaBenIcon @60,\" leaves
    // the second number open and takes in each icon of that column, at @60,300 as well as @60,420.
    // It must not be empty, as an empty part is found in every text and the line would then
    // explain all faults of its kind on its screen.
    const char* text;
    // For the reader only: the lookup does not use it, so rewording it changes no result. A long
    // reason is written as several literals that the language joins with nothing between them, so
    // each piece has to end in its own space, as \"750 \" \"x \" \"1334\" gives \"750 x 1334\".
    const char* reason;
    // Says when the fault is expected, not how grave it is. Within this header only the value
    // Crawl has an effect, as it takes the line out of a lookup made without `crawl`.
    Shows shows = Shows::Always;
};

// The reviewed table.
inline constexpr Explained kExplained[] = {
    // Per-id pictures shown with no id to show.
    {"RoleCard", kind::kMissingPicture, "of id 0:",
     "the recruited member's card shows the member the recruit hands it; opened alone by name it is handed none"},
    {"RoleCard", kind::kMissingPicture, "no picture file texture/Face/body/Face_0",
     "the recruit card shows the member its host makes it with; opened alone by name it has none, and asks for the "
     "body picture of face 0"},
    // Data the sweep hands over that the screen takes another way, or drops.
    {"02011101", kind::kIgnoredData, "\"fumo_bag_data\"",
     "the enchantment strengthening page reads the bag the data centre keeps under the key when it is built (its "
     "values come from the chosen piece's record); it takes no delivery of it"},
    {"0600", kind::kIgnoredData, "\"EquipBagData\"",
     "the reforging page reads the bag the data centre keeps under the key when it is built; it takes no delivery "
     "of it (the picture shows the bag's recast stages)"},
    // Texts the game places in fields too narrow for them.
    {"0103", kind::kTextOverflow, "单体攻击",
     "the skill row's attack label is 150 units wide and one line high; the stand-in's skills' "
     "\"（全体）N 单体攻击\" wraps into a second line the row cuts"},
    {"0104", kind::kTextOverflow, "\"120/210\"",
     "the mind-art row's soul text is 100 units wide at the row's font size; \"120/210\" wraps after \"120/21\" "
     "and its last digit is cut"},
    {"0901", kind::kTextOverflow, "\"一级生命宝石\"",
     "a limited-time event's prize row names its item in a field 120 x 30 units; six characters at size 22 wrap "
     "and the sixth is cut. The page opens on the first event with prizes of the events answers, whose order over "
     "loopback varies, so the row is on show in some sweeps only",
     Shows::Sometimes},
    {"ChongZhiPage", kind::kTextOverflow, "\"quillframe\"",
     "the card recharge page names the game in a field 140 x 50 units; the build's name is wider and wraps"},
    // Screens opened alone that the game shows only inside their host, and a notice by design.
    {"KaoRouCell", kind::kOffStage, "KaoRouFirstPage",
     "the feast cell is a page of the events hub (04), which places it; opened alone as a pop-up it is centred by "
     "the size it measured before its build and its entrance page's button falls below"},
    {"RoleCard", kind::kUnreadable, "RoleCard > TextField \"0\"",
     "the recruited member's card is the picture the recruit effect shows, which places it; opened alone by name it "
     "is centred by the size it measured before its build and its attribute row falls below the screen"},
    {"DisconnectPop", kind::kNetworkNotice, "网络不给力",
     "the disconnect pop-up exists to tell the player the connection was lost"},
    // Texts that move across the screen, or a screen shown while it opens, by design.
    {"*", kind::kUnreadable, "NoticeUI > TextField",
     "the public notice bar runs each notice across the top of the screen from right to left, so a notice on its "
     "way in or out lies partly off the screen (the sweep hides the bar)",
     Shows::Sometimes},
    {"06010105", kind::kUnreadable, "RoleGetView > ",
     "a recruit opens on its curtain: the screen goes black and a light gathers over the new member's card, which "
     "shows once the curtain has played; the crawl's picture is taken while it plays (the sweep's shows the card)",
     Shows::Crawl},
    // Texts that the game's own places make meet, whatever the size of the art.
    {"RoleCard", kind::kUnreadable, "RoleCard > TextField",
     "the recruited member's card stands its four attribute labels 71 units apart at its own scale of 1, while their "
     "marks and digits grow with the screen; at 750 x 1334 a value of four digits, 5 units after its mark, is wider "
     "than the room that leaves before the next mark, which lies over its last digit (at 640 x 960 it fits)",
     Shows::Sometimes},
    {"06010105", kind::kUnreadable, "RoleGetView > TextField",
     "the recruit result writes the member's four attributes at the large size 86 units apart, each 5 units after "
     "its mark; a value of four digits at that size is wider than the step leaves beside any mark of its line's "
     "height, so the next mark lies over its last digit (the picture tests show four-digit values)",
     Shows::Sometimes},
    {"02", kind::kUnreadable, "SubTeamCellRender > TextField",
     "the substitutes page sets its eight places in four rows 170 units apart, the first 40 units below the top of its "
     "panel, which stands centred in the page, and writes each name 110 units below its place: the last row's names "
     "end 685 units below the panel's top, lower than the page's bottom (675 units high at 640 x 960) unless the panel "
     "is taller than the page itself, so they lie past the page's clip and under the bottom menu (the substitutes "
     "view is shown by its picture test)",
     Shows::Sometimes},
    {"02", kind::kUnreadable, "TeamRoleCellRender > TextField",
     "the team page's ninja-way view writes the summed bonus of its items a line per attribute: past four lines, three "
     "on the first row and every later line on the second, 100 units apart, so a member whose items give more than "
     "six attributes has the last lines run past the screen's right edge, their marks over the last cell's name (a "
     "member with eight items, as the crawl's third step reaches)",
     Shows::Sometimes},
    {"ZhaoCaiCell", kind::kUnreadable, "ZhaoCaiCell > QZKitControl > TextField",
     "the lucky cat's button stands with its foot 20 units over the top of the notice board, where the winners' "
     "ticker shows its first line centred across the board: a button there covers the middle of that line"},
    {"04", kind::kUnreadable, "ZhaoCaiCell > QZKitControl > TextField",
     "the lucky cat's button stands with its foot 20 units over the top of the notice board, where the winners' "
     "ticker shows its first line centred across the board: a button there covers the middle of that line; the hub "
     "opens on the lucky cat in some sweeps only",
     Shows::Sometimes},
    {"04", kind::kUnreadable, "XuYuanCell > TextField \"派遣",
     "the wish tree's rule stands 90 units above the page's foot, and its second line, 25 characters at the field's "
     "size, is wider than the screen: it wraps, and the third line falls past the events hub page's foot, under the "
     "bottom menu (the cell opened alone has the room)",
     Shows::Sometimes},
    {"09", kind::kUnreadable, "XueZhanCell > XueZhanTeamCell_IOS > TextField",
     "a gate the player may skip says so in a note 10 units above the foot of the war's title panel, where the first "
     "opponent card already stands (the cards start 60 units above that foot and hold the member's 105-unit head): "
     "the note is drawn over the card's figures so that it shows",
     Shows::Sometimes},
    {"09", kind::kUnreadable, "XueZhanCell > XueZhanPrizeCell_IOS > TextField \"每过",
     "the node prize's rule is centred across the screen while its star mark stands at 330 units, in the spaces left "
     "before the star count; in the game's font the count's digit falls under the mark",
     Shows::Sometimes},
    {"09", kind::kUnreadable, "XueZhanCell > ",
     "the contest hub's pages reach the bottom of the screen, behind the bottom menu, and the gate war's views put "
     "their bonus row 145 units and their footnote 80 units above the page's foot: the menu covers them there (the "
     "events hub's pages end above the menu)",
     Shows::Sometimes},
    {"XueZhanPrizeCell_IOS", kind::kUnreadable, "XueZhanPrizeCell_IOS > TextField",
     "the node prize's rule is centred across the screen while its star mark stands at 330 units, in the spaces left "
     "before the star count; in the game's font the count's digit falls under the mark"},
    {"XueZhanTeamCell_IOS", kind::kUnreadable, "XueZhanTeamCell_IOS > TextField",
     "a gate the player may skip says so in a note 10 units above the foot of the war's title panel, where the first "
     "opponent card already stands (the cards start 60 units above that foot and hold the member's 105-unit head): "
     "the note is drawn over the card's figures so that it shows"},
    {"0506", kind::kUnreadable, "FamilyPage > TextField",
     "the guild home is taller than its scroll view, whose foot is the page area's, 5 units under the bottom menu's "
     "top: the news feed's first line stands there, its lower edge under the menu, until the player scrolls the view",
     Shows::Sometimes},
    {"05", kind::kUnreadable, "KuaFuPkListRender > TextField",
     "the cross-server arena's jump-to-my-row button floats at the screen's right edge, centred on the stage, over "
     "the list: at 750 x 1334 the row it floats over has the end of its last attribute under it",
     Shows::Sometimes},
    // Texts the readability check found hidden when it came, each named with what hides it; the
    // mends of the placeholder content and the code remove their lines.
    {"0702", kind::kUnreadable, "StoryFightPage > FightRoleCell > TextField",
     "the prologue's speech bubble is laid over the speaking fighter's card, name and all, while the line shows: the "
     "bubble points at its speaker",
     Shows::Sometimes},
    {"0101", kind::kUnreadable, "RongHeCellRender > TextField",
     "the fusion cell writes the target's name under the ring, inside the altar, and puts its bottom material slot 90 "
     "units above the altar's bottom, where a member or equipment cell (110 units at 0.84) reaches past the altar's "
     "bottom: the bottom material covers the name with a ring of any size inside the altar; shown in the fusion's "
     "picture tests",
     Shows::Sometimes},
    {"0103", kind::kUnreadable, "SkillPage > TextField",
     "the skill page places its hint line 255 units down by the screen's height ratio and its list 300 units down by "
     "the interface scale: at 750 x 1334 (1.39 and 1.17) the list starts above the hint's top and covers it, whatever "
     "the hint's picture; shown by the skill page's picture test",
     Shows::Sometimes},
    {"0504", kind::kUnreadable, "RenDaoShengJiPage > TextField",
     "the ninja-way level-up writes its captions \"当前：\" and \"下一级：\" at the normal size, 27 units a character, "
     "and puts the attribute marks 70 and 100 units after the captions' starts: the colons run under a mark of any "
     "size"},
    {"TaBenSelectPopWindow", kind::kUnreadable, "TaBenSelectListRender > TextField",
     "the seal picker's close and confirm buttons stand 167 units above the bottom of its 800-unit pop-up, inside the "
     "last 67 units of its list (600 units tall from 100 units down): a row scrolled there lies under them, as the "
     "third row does in the picker's picture at 750 x 1334",
     Shows::Sometimes},
    {"SuZhanPopWindow", kind::kUnreadable, "SuZhanListRender > TextField",
     "the quick battle's result row starts its found item 100 units after the start of its caption \"意外获得：\", "
     "five characters at the small size (22.5 units each): the item's text lies over the caption's colon; shown at 750 "
     "x "
     "1334 by the result's picture test",
     Shows::Sometimes},
    {"GemstoneItemInfoPopWindow", kind::kUnreadable, "GemstoneItemInfoPopWindow > TextField",
     "the gem information pop-up puts its strengthening level's mark 25 units into the picture's frame and 30 units "
     "above its bottom, and the first recast attribute 10 units in and 110 units above the bottom: a mark over 44 "
     "units high lies over that value, and the strengthening pages write the level into the same mark 30 units in "
     "and 20 down at 31 units, which wants a mark of about 70"},
    // Taps that show a player nothing on purpose (the crawl's dead-tap check; the text is the control
    // that listens, as the crawl labels it).
    {"*", kind::kDeadTap, " (chosen)",
     "a tab, a filter toggle, an events header or a row that is the choice shown already: choosing it again shows "
     "what shows",
     Shows::Crawl},
    {"01", kind::kDeadTap, "BtnBottomMenuItem #bottom_index",
     "the bottom menu's 首页 takes the player to the home page, which shows already", Shows::Crawl},
    {"02", kind::kDeadTap, "HeadListRender @110,160",
     "the team page opens on the first head of its row: choosing that head shows the member shown", Shows::Crawl},
    {"02011101", kind::kDeadTap, "QZButton @190,620",
     "the enchantment strengthening page's two consumption cells show the identical pieces 自动添加 finds; they have "
     "no action of their own",
     Shows::Crawl},
    {"02011101", kind::kDeadTap, "QZButton @450,620",
     "the enchantment strengthening page's two consumption cells show the identical pieces 自动添加 finds; they have "
     "no action of their own",
     Shows::Crawl},
    {"0108", kind::kDeadTap, "Image @320,360",
     "the settings' 音乐 row is switched by its 开/关 button; a tap on the row itself does nothing", Shows::Crawl},
    {"0108", kind::kDeadTap, "Image @320,450",
     "the settings' 游戏音效 row is switched by its 开/关 button; a tap on the row itself does nothing", Shows::Crawl},
    {"09", kind::kDeadTap, "QZButton @10,130",
     "the contest strip's left arrow steps to the header before the chosen one; on the first there is none",
     Shows::Crawl},
    {"03", kind::kDeadTap, "WarListCell \"第",
     "the campaign's chapter header row describes the chapter; a tap on it does nothing", Shows::Crawl},
    {"03", kind::kDeadTap, "WarListCell \"",
     "the stage after the open one shows locked (未开启) until the open one is cleared, and a locked stage's row "
     "does not expand (which stage that is depends on the fights the walk fought before); an open stage's row "
     "expands",
     Shows::Crawl},
    {"ChongZhiYouLiPopWindow", kind::kDeadTap, "ChongZhiYouLiListRender \"",
     "a recharge gifts row shows its tier and prizes: the row takes taps for its prize icons (an item's, a piece's "
     "or a skill's information) and its 领取 claims; the row itself shows nothing",
     Shows::Crawl},
    {"0902", kind::kDeadTap, "in DarTorqDaoRender of \"元宝 X",
     "the secret shop's offer of 元宝 shows a currency, which has no information page: its icon shows nothing when "
     "tapped",
     Shows::Crawl},
    {"0902", kind::kDeadTap, "in DarTorqDaoRender of \"银币 X",
     "the secret shop's offer of 银币 shows a currency, which has no information page: its icon shows nothing when "
     "tapped",
     Shows::Crawl},
    {"ChongZhiYouLiPopWindow", kind::kDeadTap, "ItemIcon \"500\"",
     "a recharge gift of 元宝 is a currency, which has no information page: its icon shows nothing when tapped",
     Shows::Crawl},
    {"ChongZhiYouLiPopWindow", kind::kDeadTap, "ItemIcon \"5万\"",
     "a recharge gift of 银币 is a currency, which has no information page: its icon shows nothing when tapped",
     Shows::Crawl},
    // The guild's screens and the gem merge.
    {"0507", kind::kDeadTap, "QZButton @550,290",
     "the guild search with 输入家族名称 still in its field has no name to look for", Shows::Crawl},
    {"0508", kind::kDeadTap, "FamilyShenQingRender \"",
     "an application's row shows the applicant's name, level and arena rank; the row's 批准 and 拒绝 decide it, a "
     "tap on the row itself does nothing",
     Shows::Crawl},
    {"0508", kind::kDeadTap, "QZButton @320,310",
     "the applications open sorted by level: 等级 sorts them by level again, the order shown", Shows::Crawl},
    {"0509", kind::kDeadTap, "in FamilyRankRender of \"3\"",
     "the ranking's third row is the player's own guild 木叶: a guild's information opens for the other guilds",
     Shows::Crawl},
    {"0510", kind::kDeadTap, "FamilyMemberCell \"",
     "a tap on the member whose row shows its actions already closes them and shows the same actions again",
     Shows::Crawl},
    {"FamilyFenPeiPop", kind::kDeadTap, "QZButton @80,410",
     "the chests to hand out start at 0: minus ten goes no lower", Shows::Crawl},
    {"FamilyFenPeiPop", kind::kDeadTap, "QZButton @170,410",
     "minus one takes the chests to hand out no lower than one, and leaves none as none: at 0 or 1 it changes "
     "nothing",
     Shows::Crawl},
    {"0517", kind::kDeadTap, "GemstoneLevelUpRender \"",
     "a gem's row in the merge tab shows the gem, its level and count; its 升级 button opens the merge, a tap on the "
     "row itself does nothing",
     Shows::Crawl},
    {"0517", kind::kDeadTap, "ListDataViewPort \"",
     "the gap between two gem rows of the merge tab belongs to the list, which a touch scrolls; a tap there does "
     "nothing",
     Shows::Crawl},
    {"0517", kind::kDeadTap, "QZButton @320,170",
     "right after a merge the merge tab's gems come again from the stone bag, in the bag's order: a 排序 pressed "
     "before they come is undone by them (on a walk that presses it that soon)",
     Shows::Sometimes},
    {"GemstoneLevelUpPopWindow", kind::kDeadTap, "QZButton @170,400",
     "the gems put into a merge start at 0: the minus button goes no lower", Shows::Crawl},
    // The home page's member and training screens.
    {"*", kind::kUnreadable, "covered by GameUI > Image at (0, 0, 640 x 960)",
     "an automatic strengthening started on the equipment strengthening pages goes on, step after step, after the "
     "player has left them, until the piece reaches its cap or the silver runs out; each step's effect plays over the "
     "black backdrop across the whole screen, whatever page shows (the walk takes the pictures of the pages it "
     "reaches meanwhile under it)",
     Shows::Crawl},
    {"0517", kind::kUnreadable, "covered by GameUI > Image at (220, ",
     "the same strengthening step's effect raises its 强化成功 caption over the lower middle of the screen, above the "
     "gem page the walk pictures meanwhile",
     Shows::Crawl},
    {"0517", kind::kUnreadable, "covered by GameUI > Image at (442, ",
     "the same strengthening step's effect shows the levels gained (+1) on the right of the screen's upper part, above "
     "the gem page the walk pictures meanwhile",
     Shows::Crawl},
    {"0517", kind::kUnreadable, "covered by GameUI > jiuguang at (",
     "the glow behind the same effect's levels gained (+1), above the gem page the walk pictures meanwhile",
     Shows::Crawl},
    {"0101", kind::kDeadTap, "RongHeHeadListRender @",
     "the advance view's strip of heads turns the recipe pages below it to the recipe of the head tapped; the head of "
     "the recipe shown already (the first, as the view opens) turns nothing",
     Shows::Crawl},
    {"0102", kind::kDeadTap, "EquipFragmentListRender \"",
     "an equipment fragment row acts on its icon (the piece's information) and its 合成 button; the rest of the row "
     "shows the fragments and does nothing when tapped (a walk that merges a row's fragments first finds that row "
     "gone, the rows after it moved up)",
     Shows::Sometimes},
    {"0103", kind::kDeadTap, "TaBenIcon @60,",
     "a seal row's icon, on the 刻印 and 碎片 tabs, pictures the seal the row describes: a tap on it does "
     "nothing (on a fragment row it only stops the list's scroll)",
     Shows::Crawl},
    {"0108", kind::kDeadTap, "Image @320,770",
     "the settings' 用户中心 row, last of the list thrown to its end, hands the player to the channel's own "
     "user centre, a view of the channel's app over the game; the game itself shows nothing new",
     Shows::Crawl},
    {"01010401", kind::kDeadTap, "XinFaHeadListRender \"",
     "a member fed to the mind art (after the 升级确认 of a member above level 1) lies under its mask and "
     "takes no more taps: a fed member cannot be taken back",
     Shows::Crawl},
    // The team page, another player's line-up, the events hub and the rankings (dead taps).
    {"02", kind::kDeadTap, "Image @320,730 on TeamRoleCellRender",
     "the attribute strip opens the member's bond pop-up (缘); a free place has no member, and a member with no "
     "bonds (缘 empty) has none to list: the pop-up closes as it opens",
     Shows::Crawl},
    {"ShowTeamPopWindow", kind::kDeadTap, "Image @320,780 on TeamRoleCellRender",
     "the attribute strip of another player's member opens the bond pop-up (缘); a member with no bonds (缘 empty) "
     "has none to list: the pop-up closes as it opens",
     Shows::Crawl},
    {"04", kind::kDeadTap, "QZButton @550,760 on CaiQuanCell",
     "the finger-guessing's third row (VIP4专享) shows empty frames while the day's offer holds two pairs: its 猜拳 "
     "has no pair to play",
     Shows::Crawl},
    {"04", kind::kDeadTap, "QZButton #zhenpin @100,710 on LangHunFuDiCell",
     "the treasure land's 珍品 tab shows lit when it is the grade shown: pressing it again shows the same prizes",
     Shows::Crawl},
    {"04", kind::kDeadTap, "QZButton #jipin @310,710 on LangHunFuDiCell",
     "the treasure land's 极品 tab shows lit when it is the grade shown: pressing it again shows the same prizes",
     Shows::Crawl},
    {"04", kind::kDeadTap, "QZButton #juepin @530,710 on LangHunFuDiCell",
     "the treasure land's 绝品 tab shows lit when it is the grade shown: pressing it again shows the same prizes",
     Shows::Crawl},
    {"04", kind::kDeadTap, "ListDataViewPort \"",
     "the gap beside and below the growth fund's rows belongs to the list, which a touch scrolls; a tap there does "
     "nothing",
     Shows::Crawl},
    {"0401", kind::kDeadTap, "CanJuanOwnerListRender \"",
     "a row of the fragment's owners shows the owner, the fragment's number and the owner's members; its 抢夺 button "
     "robs, the row itself shows nothing",
     Shows::Crawl},
    {"0401", kind::kDeadTap, "CanJuanOwnerListRender @",
     "the last row of the owners' list holds the 换一批 button alone; a tap beside the button shows nothing",
     Shows::Crawl},
    {"KouYePaiHangWindow", kind::kDeadTap, "PaiHangListRender \"",
     "the world boss's ranking lists the last event's line and each player's place, name, damage and level; a row's "
     "阵容 button shows the player's line-up, the row itself shows nothing",
     Shows::Crawl},
    {"RecruitRankPopWindow", kind::kDeadTap, "RecruitRankListRender \"",
     "the recruit ranking's rows show each player's place, name and score; a row holds no item to show, so a tap "
     "on it shows nothing",
     Shows::Crawl},
    // The buy pop-up, the shop, the dungeon's missions and the ring's shop.
    {"BuyItemPop", kind::kDeadTap, "QZButton @80,410",
     "the buy pop-up's −10 sets the count to 1 from 10 or less: at 1 it stays 1, and the count and the total show "
     "what they showed",
     Shows::Crawl},
    {"BuyItemPop", kind::kDeadTap, "QZButton @170,410",
     "the buy pop-up's −1 goes no lower than 1: at 1 the count and the total stay", Shows::Crawl},
    {"BuyItemPop", kind::kDeadTap, "QZButton @470,410",
     "the buy pop-up's +1 takes one more only while the player's 元宝 pay for it: at the most they pay for the count "
     "and the total stay",
     Shows::Crawl},
    {"BuyItemPop", kind::kDeadTap, "QZButton @560,410",
     "the buy pop-up's +10 takes ten more, or as many as the player's 元宝 pay for (at least 1): at that count "
     "already the count and the total stay",
     Shows::Crawl},
    {"06", kind::kDeadTap, "RIPicture<(qz::common::image::PictureKind)10>",
     "the shop's gem rows show the gem's icon without an information page (an item's icon opens its 物品信息): a "
     "gem is bought by the row's 购买",
     Shows::Crawl},
    {"9902", kind::kDeadTap, "FBSubListCell \"",
     "the dungeon's banner row shows its description and a mission row its boss, name and stars: a mission is "
     "fought by its row's fight button, and only the return row at the list's end leads anywhere",
     Shows::Crawl},
    {"LeitaiShopWindow", kind::kDeadTap, "LeitaiShopListRender \"",
     "a ring shop row shows a ware, its count left and its price: only the row's buy button takes a tap", Shows::Crawl},
    // The cross-server ranking's own row, the ring's fight reports and the friends page's search.
    {"05", kind::kDeadTap, "in KuaFuPkListRender of \"当前积分：",
     "the cross-server ranking's own row's 刷新 asks for the player's score anew; its answer updates the arena's "
     "stored panel, which the cross-server view does not show again, so the row stays as it was",
     Shows::Crawl},
    {"LeitaiPaiHangWindow", kind::kDeadTap, "PaiHangListRender \"",
     "a ring fight report row shows the two fighters, their ranks and the winner; its one action is its 观战 button, "
     "which replays the fight: the row itself shows nothing",
     Shows::Crawl},
    {"0109", kind::kDeadTap, "in AddFriendItemRenderer of \"",
     "a search result row shows the team found; its one action is its 邀请 button, which asks that team to be "
     "friends: the row itself shows nothing",
     Shows::Crawl},
    {"0109", kind::kDeadTap, "QZButton @550,250",
     "the friends search's OK with nothing typed in the search box searches nothing and shows nothing", Shows::Crawl},
};

// The reviewed line that lists a fault of `kind` with `text` on `screen` (a state of a screen,
// "BASE~N", is judged as its screen), or null; the lines of the crawl's walk only where `crawl`.
inline const Explained* explainedBy(std::string_view screen, std::string_view kind, std::string_view text,
                                    bool crawl = false)
{
    // \"0101~2\" becomes \"0101\", so the lines of a screen serve all its states. Without a '~'
    // find gives npos, and substr then keeps the whole name. Only this function's own view gets
    // shorter; the caller's string is not touched.
    screen = screen.substr(0, screen.find('~'));
    // The first line that fits wins, so a narrow line has to stand before a wider one for the same
    // screen and kind. RoleCard has both: a text with RoleCard > TextField \"0\" stops at the line
    // about the card opened alone, and one with TextField \"1200\" passes it and reaches the later
    // line about four-digit values. In the other order the wide line would take both, and the
    // narrow one would never be returned. For the same reason 09 keeps \"XueZhanCell > \" after
    // its more exact lines.
    for (const Explained& e : kExplained) {
        // All four conditions must hold. The screen is made a string_view for the test against
        // \"*\", since two plain char pointers would be compared by address. `crawl` only adds
        // lines and hides none: the bottom menu's dead tap on 01 is found with it and gives null
        // without it, while lines marked Always or Sometimes are found either way.
        if ((std::string_view(e.screen) == "*" || e.screen == screen) && kind == e.kind &&
            text.find(e.text) != std::string_view::npos && (crawl || e.shows != Shows::Crawl))
            return &e;
    }
    // Null means the fault is not listed, and a caller must test for it before reading the reason.
    // An empty kind or an empty text ends here too, as no line has either one empty. A pointer
    // returned from the loop leads into the constant table itself, so it stays valid for the whole
    // run, is not to be freed, and is the same for each fault the line explains, which lets a
    // caller note the lines that were used.
    return nullptr;
}

} // namespace screen_faults
