/*
 * Declares the concrete tips, which add no state and override nothing: layout, the go handling,
 * the timed close and disposal all come from the base. Each one adds just a public default
 * constructor, which it needs because the base constructor is protected and takes arguments.
 */
#pragma once
// The nine feature tips, each its picture atlas, its description and where go leads (see
// NewFunctionTipPopBase). Made by name without arguments.
#include "qz/ui/displays/pop/newFunctionTip/NewFunctionTipPopBase.h"

namespace qz::ui::displays::pop::newFunctionTip {

// A new tip follows this pattern: a class with a default constructor here, and its atlas,
// description and destination in the source file.
class NewFunctionTipPop_DuiYuanTuPo : public NewFunctionTipPopBase {
public:
    NewFunctionTipPop_DuiYuanTuPo();
};

class NewFunctionTipPop_DuiYuanChuanCheng : public NewFunctionTipPopBase {
public:
    NewFunctionTipPop_DuiYuanChuanCheng();
};

class NewFunctionTipPop_RenZheDaZhan : public NewFunctionTipPopBase {
public:
    NewFunctionTipPop_RenZheDaZhan();
};

class NewFunctionTipPop_XinFa : public NewFunctionTipPopBase {
public:
    NewFunctionTipPop_XinFa();
};

class NewFunctionTipPop_XiuLian10 : public NewFunctionTipPopBase {
public:
    NewFunctionTipPop_XiuLian10();
};

class NewFunctionTipPop_CanQuanPinHe : public NewFunctionTipPopBase {
public:
    NewFunctionTipPop_CanQuanPinHe();
};

class NewFunctionTipPop_DuiYuanZhaoMu : public NewFunctionTipPopBase {
public:
    NewFunctionTipPop_DuiYuanZhaoMu();
};

class NewFunctionTipPop_XiuLian : public NewFunctionTipPopBase {
public:
    NewFunctionTipPop_XiuLian();
};

class NewFunctionTipPop_ZhuangBeiQiangHua : public NewFunctionTipPopBase {
public:
    NewFunctionTipPop_ZhuangBeiQiangHua();
};

} // namespace qz::ui::displays::pop::newFunctionTip
