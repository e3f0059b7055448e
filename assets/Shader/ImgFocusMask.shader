{"floats": {"_Transparency": 0.7}, "colors": {"_MaskColor": {"r": 0, "g": 0, "b": 0, "a": 1}}}
