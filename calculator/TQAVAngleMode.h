#pragma once

// The unit in which the plain trigonometric functions take their argument and the inverse ones
// give their result.
enum class TQAVAngleMode { amDegrees, amRadians, amGradiants };
