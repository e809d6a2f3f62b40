// The platform's own: with a file open (TRAID_FRAME_TIMES), each frame's working time is written
// (frame_times.cpp).
#pragma once

#include <string>

bool StartFrameTimes(const char* path, std::string& error); // false: the path in error
void FrameEnds();                                           // a retrace wait starts
void FrameBegins();                                         // a retrace wait has returned
