/*
 * Gives table names as constants, to be passed to DatTool, which builds the file path and its
 * cache keys from the text exactly as spelled.
 */
#pragma once
// The names of the game data tables. A name is also the file "dat/" + name + ".dat"; any name
// with a file works, these are the ones the client names most.

namespace qz::common::dat {

class DatType {
public:
    DatType() = delete;

    // These are plain C strings: == between two of them compares addresses, so compare them as
    // std::string or std::string_view.
    static constexpr const char* WorldArena = "WorldArena";
    static constexpr const char* WorldBoss = "WorldBoss";
    static constexpr const char* Arena = "Arena";
    static constexpr const char* CashItems = "CashItems";
    static constexpr const char* Combine = "Combine";
    static constexpr const char* Drop = "Drop";
    static constexpr const char* Huodong = "Huodong";
    static constexpr const char* Jue = "Jue";
    static constexpr const char* RoleBox = "RoleBox";
    static constexpr const char* Quest = "Quest";
    // The identifier and the text differ in case here; only the text, "QuestTalk", reaches the
    // file path.
    static constexpr const char* QUestTalk = "QuestTalk";
    static constexpr const char* Mob = "Mob";
    // Its section, also named "Role", holds the member records that DatTool::getRoleObj and
    // getAllRoleId read. Soul ids are redirected to this table.
    static constexpr const char* Role = "Role";
    // DatTool::getAllSkillId probes three groups of 50 ids here, starting at 21010001, 21020001
    // and 21030001. Skill fragment ids are redirected to this table.
    static constexpr const char* Skill = "Skill";
    static constexpr const char* Face = "Face";
    static constexpr const char* Exp = "Exp";
    static constexpr const char* TeShu = "TeShu";
    // Equipment fragments read their records here, whatever table the caller names.
    static constexpr const char* ZhuangBei = "ZhuangBei";
    static constexpr const char* FuZhu = "FuZhu";
    static constexpr const char* LiBao = "LiBao";
    static constexpr const char* Etc = "Etc";
    static constexpr const char* Vip = "Vip";
    static constexpr const char* Battle = "Battle";
    // The text is not the identifier: this one opens "dat/CzHuodong.dat".
    static constexpr const char* ChongZhi = "CzHuodong";
    static constexpr const char* XuYuan = "XuYuan";
    static constexpr const char* ChengJiu = "ChengJiu";
    static constexpr const char* Spirit = "Spirit";
    static constexpr const char* Banghui = "Banghui";
    static constexpr const char* Biguan = "Biguan";
    static constexpr const char* Stone = "Stone";
    static constexpr const char* Formation = "Formation";
    static constexpr const char* Fuse = "Fuse";
    static constexpr const char* ZhuangBei_recast = "ZhuangBei_recast";
    // Also spelled differently from its text; ItemType reads its entries from this table by the
    // literal "TuoBen".
    static constexpr const char* TaBen = "TuoBen";
    static constexpr const char* Train = "Train";
    static constexpr const char* Fumo = "Fumo";
    static constexpr const char* FumoCombine2 = "FumoCombine2";
    static constexpr const char* FumoCombine3 = "FumoCombine3";
    static constexpr const char* FB = "FB";
    static constexpr const char* ZhuangBei_advance = "ZhuangBei_advance";
};

} // namespace qz::common::dat
