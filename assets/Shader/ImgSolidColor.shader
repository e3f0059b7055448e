{"colors": {"_MainColor": {"r": 1, "g": 1, "b": 1, "a": 1}}}
