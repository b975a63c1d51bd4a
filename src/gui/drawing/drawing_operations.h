// The drawing operations: shapes, text, colours, patterns, transparency and fonts recorded in the
// drawing lists of views, images and SVG pictures, text labels, and the measures of texts and the
// names of fonts.
#pragma once
#include <string>

#include "gui/windows/geometry.h"

class VekInterface;

void DrawText(VekInterface& app, const Point& at, const std::string& text, const std::string& id);
void DrawDot(VekInterface& app, double x, double y, const std::string& id);
void DrawLine(VekInterface& app, double x1, double y1, double x2, double y2, const std::string& id);
void DrawRect(VekInterface& app, const Rect& rect, const std::string& id);
void DrawCircle(VekInterface& app, double x, double y, double r, const std::string& id);
void DrawEllipse(VekInterface& app, double x, double y, double rx, double ry, const std::string& id);
void DrawCurve(VekInterface& app, double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4, const std::string& id);

// "BGColor", "HighColor" or "LowColor" of the view, each component held within 0 to 255.
void WindowSet(VekInterface& app, const std::string& option, int r, int g, int b, const std::string& id);
void DrawSet1(VekInterface& app, const std::string& font, const std::string& id);
void DrawSet2(VekInterface& app, int outline, const std::string& pattern);
void DrawSet3(VekInterface& app, const std::string& option, int value);
// Empties the view's drawing but for the colours and font in force. Quietly, a name that is no
// drawing view is passed over.
void DrawClear(VekInterface& app, const std::string& id, bool quiet);

void CreateText(VekInterface& app, double x, double y, const std::string& id, const std::string& text,
                const std::string& parent);

double DrawGet(VekInterface& app, const std::string& option, const std::string& text, const std::string& id);
std::string DrawGet(VekInterface& app, const std::string& option);

// 0 when drawn; else why not, by the numbers of ImageStatus.
int CreateImage(VekInterface& app, const Point& at, const std::string& file, const std::string& id);
int CreateImage(VekInterface& app, const Rect& rect, const std::string& file, const std::string& id);
// 0 when drawn, 1 when the file can not be opened, 3 when it holds no SVG picture.
int CreateSVG(VekInterface& app, const Rect& rect, const std::string& file, const std::string& id);
