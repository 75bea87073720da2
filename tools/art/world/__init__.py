"""The five cities and the opening street. Modules work at street level: y 0 is the road's top."""
