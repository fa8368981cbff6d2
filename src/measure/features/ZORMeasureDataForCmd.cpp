/*
 * Carries what a measure command starts from, where the constructor decides the use: one measure
 * marks the data for editing, a list marks it for switching, and a style alone sets neither flag.
 */
#include "ZORMeasureDataForCmd.h"

ZORMeasureDataForCmd::ZORMeasureDataForCmd(const ZORISiMeasure_var& measure)
    : measure_(measure), useForEdit_(1) {}

// Fills measures_ only; the single measure_ stays at its default.
ZORMeasureDataForCmd::ZORMeasureDataForCmd(const std::vector<ZORVar<ZORISpecObject>>& measures)
    : measures_(measures), useForSwitch_(1) {}

ZORMeasureDataForCmd::ZORMeasureDataForCmd(int style) : style_(style) {}

// Out of line, so that the library exports them.
ZORMeasureDataForCmd::ZORMeasureDataForCmd(const ZORMeasureDataForCmd&) = default;
ZORMeasureDataForCmd& ZORMeasureDataForCmd::operator=(const ZORMeasureDataForCmd&) = default;
ZORMeasureDataForCmd::~ZORMeasureDataForCmd() = default;

int ZORMeasureDataForCmd::GetStyle() const { return style_; }

void ZORMeasureDataForCmd::SetStyle(int style) { style_ = style; }

int ZORMeasureDataForCmd::IsUseForEdit() const { return useForEdit_; }

int ZORMeasureDataForCmd::IsUseForSwitch() const { return useForSwitch_; }
