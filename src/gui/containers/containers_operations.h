// The container operations: box, tab, split and stack views, whose pages and parts are drawing
// views registered under names derived from the container's identifier, and scroll bars put
// around a view afterwards.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

// Declares the calls that make containers and the calls that later change or query them, each
// acting on the VekInterface it is given. A container is made by the call that takes a frame and a
// parent's name; the others find it again by its id, so they come after it. Scroll bars differ in
// that they are made around a view that already exists. The forward declaration is enough because
// the class is passed only by reference.
class VekInterface;

void BoxView(VekInterface& app, const Rect& frame, const std::string& id, const std::string& label, int border,
             const std::string& parent);

void Tab(VekInterface& app, const Rect& frame, const std::string& id, const std::string& option,
         const std::string& parent);
void TabAdd(VekInterface& app, const std::string& id, const std::string& label);
void TabSet(VekInterface& app, const std::string& id, int number);
void TabDel(VekInterface& app, const std::string& id, int number);
int TabViewGet(VekInterface& app, const std::string& id);

void SplitView(VekInterface& app, const Rect& frame, const std::string& id, int orientation, int style,
               const std::string& parent);
// The number of values picks the overload: one double reaches this one, two reach the next.
void SplitView(VekInterface& app, const std::string& id, const std::string& option, double position);
void SplitView(VekInterface& app, const std::string& id, const std::string& option, double first, double second);
int SplitViewGet(VekInterface& app, const std::string& id, const std::string& option);

void StackViews(VekInterface& app, const Rect& frame, const std::string& id, int layers, const std::string& parent);
void StackViews(VekInterface& app, const std::string& id, int number);
int StackViewGet(VekInterface& app, const std::string& id);

// Takes the name of an existing view in place of a frame and a parent.
void Scrollbar(VekInterface& app, const std::string& id, int type, const std::string& view);
void ScrollbarSet(VekInterface& app, const std::string& id, const std::string& option, double value);
void ScrollbarSet(VekInterface& app, const std::string& id, const std::string& option, double first, double second);
int ScrollbarGet(VekInterface& app, const std::string& id, const std::string& option);
