/*
 * Declares window classes that differ only in the name they hand to LeastPopWindow; the base does
 * the rest. The name is a plain string because a base constructor cannot learn the derived class
 * by itself, so renaming a class means changing its string too.
 */
#pragma once
// The tips of features that open at a new level, made without arguments.
#include "qz/ui/displays/pop/LeastPopWindow.h"

namespace qz::ui::displays::pop {

class NewFunctionTipPop_DuiYuanChuanCheng : public LeastPopWindow {
public:
    // The empty string is the title and the empty braces are the list of text lines; the base's
    // defaults cover the action and the closing rule.
    NewFunctionTipPop_DuiYuanChuanCheng() : LeastPopWindow("NewFunctionTipPop_DuiYuanChuanCheng", "", {}) {}
};

class NewFunctionTipPop_XiuLian10 : public LeastPopWindow {
public:
    NewFunctionTipPop_XiuLian10() : LeastPopWindow("NewFunctionTipPop_XiuLian10", "", {}) {}
};

class NewFunctionTipPop_DuiYuanTuPo : public LeastPopWindow {
public:
    NewFunctionTipPop_DuiYuanTuPo() : LeastPopWindow("NewFunctionTipPop_DuiYuanTuPo", "", {}) {}
};

class NewFunctionTipPop_RenZheDaZhan : public LeastPopWindow {
public:
    NewFunctionTipPop_RenZheDaZhan() : LeastPopWindow("NewFunctionTipPop_RenZheDaZhan", "", {}) {}
};

class NewFunctionTipPop_XinFa : public LeastPopWindow {
public:
    NewFunctionTipPop_XinFa() : LeastPopWindow("NewFunctionTipPop_XinFa", "", {}) {}
};

class NewFunctionTipPop_XiuLian : public LeastPopWindow {
public:
    // A separate class from NewFunctionTipPop_XiuLian10, told apart by the full string.
    NewFunctionTipPop_XiuLian() : LeastPopWindow("NewFunctionTipPop_XiuLian", "", {}) {}
};

class NewFunctionTipPop_DuiYuanZhaoMu : public LeastPopWindow {
public:
    NewFunctionTipPop_DuiYuanZhaoMu() : LeastPopWindow("NewFunctionTipPop_DuiYuanZhaoMu", "", {}) {}
};

class NewFunctionTipPop_ZhuangBeiQiangHua : public LeastPopWindow {
public:
    NewFunctionTipPop_ZhuangBeiQiangHua() : LeastPopWindow("NewFunctionTipPop_ZhuangBeiQiangHua", "", {}) {}
};

class NewFunctionTipPop_CanQuanPinHe : public LeastPopWindow {
public:
    NewFunctionTipPop_CanQuanPinHe() : LeastPopWindow("NewFunctionTipPop_CanQuanPinHe", "", {}) {}
};

} // namespace qz::ui::displays::pop
