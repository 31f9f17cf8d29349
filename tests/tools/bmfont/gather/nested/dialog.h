#pragma once
// 对话框
inline const char* kAsk = "确定要退出吗？";
